/*
 * Carries out a script's events as the game's clock reaches them, and describes a frame as JSON.
 * After each frame the runner walks the events from where it last stopped, passing input to the
 * backend and writing screenshots and dumps. Events that name an object, and dumps, read a draw
 * list that is built at most once a frame, just before the first of them runs. An object not found
 * or a file not written ends in a ScriptError that names the script line.
 */
#include "app/ScriptRunner.hpp"

#include <filesystem>
#include <fstream>

#include "engine/Controls.hpp"

namespace zorva {

namespace {
// Events at the frame's time, give or take the clock's rounding, are due.
constexpr double kDueSlack = 1e-6;

nlohmann::ordered_json ColorJson(const Color& c) { return {c.r, c.g, c.b, c.a}; }
}  // namespace

// The events must already be in time order, as ParseScript returns them, because the loop in
// AfterFrame stops at the first one not yet due. The backend is held by reference and must outlive
// the runner.
ScriptRunner::ScriptRunner(std::vector<ScriptEvent> events, std::string file, Drivable& backend)
    : events_(std::move(events)), file_(std::move(file)), backend_(backend) {}

void ScriptRunner::Fail(const ScriptEvent& e, const std::string& what) const {
    throw ScriptError(file_ + ":" + std::to_string(e.line) + ": " + what);
}

void ScriptRunner::AfterFrame(const Engine& engine) {
    bool built = false;
    // At a clock of 0.9999999 an event at 1 runs, since the slack lifts the limit to 1.0000009.
    // Several events may run after one frame, but a quit ends the loop and leaves the rest unrun,
    // even those already due.
    while (!quit_ && next_ < events_.size() &&
           events_[next_].time <= engine.unscaledTime() + kDueSlack) {
        // next_ moves on before the event runs, so an event that throws is not tried again.
        const ScriptEvent& e = events_[next_++];
        if (!built &&
            (e.kind == ScriptEvent::Kind::TapObject || e.kind == ScriptEvent::Kind::PressObject ||
             e.kind == ScriptEvent::Kind::Dump)) {
            list_.Build(engine);
            built = true;
        }
        Run(e, engine);
    }
}

void ScriptRunner::Run(const ScriptEvent& e, const Engine& engine) {
    using Kind = ScriptEvent::Kind;
    // The script was checked when it was read; the file system may have changed since.
    auto refuseDirectory = [&] {
        std::error_code ec;
        auto kind = std::filesystem::status(e.path, ec).type();
        if (kind == std::filesystem::file_type::directory)
            Fail(e, "\"" + e.path + "\" is a directory; not writing over it");
        // none means the status could not be read; it passes here, leaving the write that follows
        // to fail if it must.
        if (kind != std::filesystem::file_type::regular &&
            kind != std::filesystem::file_type::not_found &&
            kind != std::filesystem::file_type::none)
            Fail(e, "\"" + e.path + "\" is not a regular file; not writing to it");
    };
    switch (e.kind) {
        case Kind::Tap:
            backend_.InjectTap(e.at);
            break;
        case Kind::Click:
            backend_.InjectClick(e.at);
            break;
        case Kind::Back:
            backend_.InjectBack();
            break;
        case Kind::FocusKey:
            backend_.InjectFocusKey(e.focusKey);
            break;
        case Kind::Letter:
            backend_.InjectKey(e.key);
            break;
        case Kind::Erase:
            backend_.InjectErase();
            break;
        case Kind::Drop:
            // Handed over as named: what the game does with the file is the game's to check.
            backend_.InjectDrop(e.path);
            break;
        case Kind::Quit:
            quit_ = true;
            break;
        case Kind::TapObject: {
            auto at = ShownObjectCentre(list_, e.name, e.tag);
            if (!at)
                Fail(e, "no shown object named \"" + e.name + "\"" +
                            (e.tag.empty() ? "" : " with tag \"" + e.tag + "\"") + " in scene " +
                            engine.sceneName());
            backend_.InjectTap(*at);
            break;
        }
        case Kind::PressObject: {
            // Only the press goes in here and the hold is not looked at: ParseScript has already
            // queued the lift as a Release event of its own.
            auto at = ShownObjectCentre(list_, e.name, "");
            if (!at)
                Fail(e, "no shown object named \"" + e.name + "\" in scene " + engine.sceneName());
            backend_.InjectPress(*at);
            break;
        }
        case Kind::Release:
            backend_.InjectRelease();
            break;
        case Kind::Screenshot: {
            refuseDirectory();
            std::string error;
            if (!backend_.Screenshot(engine, e.path, error))
                Fail(e, "cannot write \"" + e.path + "\": " + error);
            break;
        }
        case Kind::Dump: {
            refuseDirectory();
            // Written beside it, then renamed into place: a reader polling the file (a
            // test driving a window) never sees half a dump.
            std::string part = e.path + ".part";
            std::ofstream out(part, std::ios::binary | std::ios::trunc);
            out << DumpFrame(engine, list_).dump(2) << '\n';
            // Closing flushes what is still buffered, so a full disk shows in the stream's state
            // before the rename. If writing failed, the rename is skipped and an older dump stays
            // as it was.
            out.close();
            std::error_code ec;
            if (out) std::filesystem::rename(part, e.path, ec);
            if (!out || ec) {
                std::filesystem::remove(part, ec);
                Fail(e, "cannot write \"" + e.path + "\"");
            }
            break;
        }
    }
}

// ordered_json keeps keys in the order they are set, so the frame's own fields come before the
// long object list. The list must have been built from the same frame the engine is at, or the two
// halves of the dump would disagree.
nlohmann::ordered_json DumpFrame(const Engine& engine, const DrawList& list) {
    nlohmann::ordered_json objects = nlohmann::ordered_json::array();
    for (const ShownObject& s : list.shown()) {
        const Object& o = *s.object;
        nlohmann::ordered_json j;
        j["name"] = o.name();
        j["path"] = o.Path();
        j["tag"] = o.tag();
        if (s.rect)
            j["rect"] = {s.rect->x, s.rect->y, s.rect->w, s.rect->h};
        else
            j["rect"] = nullptr;
        // A default-made ordered_json is null, so a missing tint reads the same as a missing rect
        // or text.
        j["tint"] = s.tint ? ColorJson(*s.tint) : nlohmann::ordered_json();
        if (auto* text = o.Get<Text>())
            j["text"] = text->text;
        else
            j["text"] = nullptr;
        j["drawn"] = s.drawn;
        objects.push_back(std::move(j));
    }
    nlohmann::ordered_json frame;
    frame["scene"] = engine.sceneName();
    frame["frame"] = engine.frame();
    frame["time"] = engine.time();
    frame["unscaledTime"] = engine.unscaledTime();
    frame["canvas"] = {list.canvas.x, list.canvas.y};
    if (const Object* focus = engine.focused())
        frame["focused"] = focus->Path();
    else
        frame["focused"] = nullptr;
    frame["objects"] = std::move(objects);
    return frame;
}

std::optional<Vec2> ShownObjectCentre(const DrawList& list, const std::string& name,
                                      const std::string& tag) {
    for (const ShownObject& s : list.shown()) {
        // An object can appear in the dump and still not be found here: the dump also holds those
        // with drawn false or a null rect, which offer no point to touch. Among several matches
        // the first in list order wins.
        if (!s.drawn || !s.rect || s.object->name() != name) continue;
        if (!tag.empty() && s.object->tag() != tag) continue;
        return s.rect->center();
    }
    return std::nullopt;
}

}  // namespace zorva
