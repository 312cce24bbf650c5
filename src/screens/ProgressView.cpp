/*
 * Builds the stars, counts, day cards and letter tiles once in OnLoad, then refills them for each
 * child given to Show. Show draws the stars at once from the save, asks for the history and draws
 * a placeholder; OnFrame polls with the ticket in `asked_` and draws the history again when the
 * answer comes. That ticket also tells ShowHistory whether it is drawing the placeholder. The
 * widgets are found by index, so the order in which OnLoad makes them must match the order in
 * which they are filled.
 */
#include "screens/ProgressView.hpp"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/Engine.hpp"
#include "engine/Layout.hpp"
#include "model/GameControl.hpp"
#include "model/History.hpp"
#include "model/Language.hpp"
#include "model/Session.hpp"
#include "progress/ModeTable.hpp"
#include "progress/SaveFile.hpp"
#include "screens/FamilyControl.hpp"

namespace zorva {

namespace {
// The offset of 2 in OnLoad, which centres a row, and the 5.0 in ShowStars both assume this
// number, so they change with it.
constexpr int kStarsPerMode = 5;
// Five stars span 4 * 26 + 24 = 128, which fits in a column step of 150.
constexpr float kStarSide = 24, kStarStep = 26;
constexpr float kColumnStep = 150, kRowStep = 50;
constexpr int kShownConfusions = 3, kShownWords = 3, kShownDays = 5;
constexpr const char* kStar = "pictures/star.png";
constexpr const char* kNoStar = "pictures/star-empty.png";
constexpr Color kInk{0.165f, 0.184f, 0.31f, 1};

Object& Make(Engine& engine, Object& parent, const std::string& name, Vec2 at) {
    Object& o = engine.CreateObject(name, &parent);
    o.position = at;
    return o;
}

// Rounds to the nearest whole second, halves away from zero: 2.4 gives "2 s" and 2.5 gives "3 s".
std::string Seconds(double s) { return std::to_string(static_cast<int>(std::lround(s))) + " s"; }
}  // namespace

Color TroubleTint(int asked, int wrong) {
    // Also keeps the division below from a zero `asked`.
    if (asked <= 0) return {1, 1, 1, 0.3f};
    // Two wrong in four asked is a share of 0.5, so green and blue drop to 0.65. More wrong taps
    // than questions are held at a share of 1, which gives 0.3.
    float share = std::clamp(static_cast<float>(wrong) / static_cast<float>(asked), 0.0f, 1.0f);
    return {1, 1 - 0.7f * share, 1 - 0.7f * share, 1};
}

void ProgressView::OnLoad() {
    if (stars) {
        Vec2 origin = stars->position;
        for (const ModeRow& row : kModes) {
            auto stage = static_cast<float>(static_cast<int>(row.stage));
            auto column = static_cast<float>(static_cast<int>(row.difficulty));
            // The enum values serve as grid steps: stage 1 with difficulty 2 lands 300 across and
            // 50 along y from the position of `stars`.
            Vec2 at{origin.x + column * kColumnStep, origin.y + stage * kRowStep};
            for (int i = 0; i < kStarsPerMode; ++i) {
                Object& star =
                    Make(engine(), *stars, std::string(row.flag) + "Star" + std::to_string(i + 1),
                         {at.x + (static_cast<float>(i) - 2) * kStarStep, at.y - 8});
                star.Add<LayoutRect>().size = {kStarSide, kStarSide};
                auto& picture = star.Add<Picture>();
                picture.image = kNoStar;
                picture.catchesTouches = false;
                starPictures_.emplace_back(&picture);
            }
            Object& count =
                Make(engine(), *stars, std::string(row.flag) + "Count", {at.x, at.y + 14});
            auto& text = count.Add<Text>();
            text.fontSize = 18;
            text.color = kInk;
            counts_.emplace_back(&text);
        }
    }
    if (days) {
        for (int i = 0; i < kShownDays; ++i) {
            // The days' grid places the cards and gives them its cell's size.
            Object& card = Make(engine(), *days, "Day" + std::to_string(i + 1), days->position);
            card.Add<LayoutRect>();
            auto& text = card.Add<Text>();
            text.fontSize = 18;
            text.color = kInk;
            dayCards_.emplace_back(&text);
        }
    }
    if (letters) {
        // The letters' grid places the tiles and gives them its cell's size, as many as
        // the alphabet has letters in its place.
        const std::vector<Alphabet::Letter>& all = LanguageOf(engine()).alphabet().letters();
        auto* grid = letters->Get<GridLayout>();
        auto* place = letters->Get<LayoutRect>();
        if (grid && place) FitGrid(*grid, place->size, all.size());
        // ShowHistory pairs tile i with letter i of the alphabet, so the tiles are made in that
        // order.
        for (const Alphabet::Letter& l : all) {
            Object& tile = Make(engine(), *letters, l.small, letters->position);
            tile.Add<LayoutRect>();
            auto& picture = tile.Add<Picture>();
            picture.image = "pictures/letters/" + l.name + ".png";
            picture.catchesTouches = false;
            tiles_.emplace_back(&picture);
        }
    }
}

// Without a household the page is left as it was. A save that cannot be read leaves `save` empty,
// which ShowStars draws as every mode locked, and the reason goes to the problem line.
void ProgressView::Show(const Child& child) {
    auto* family = Session::Of(engine()).household();
    if (!family) return;
    std::string folder = family->FolderOf(child);
    std::vector<std::string> problems;
    // The child playing now: the record in memory is at least as new as the file.
    std::optional<GameData> save;
    auto current = family->Current();
    GameControl* progress = Session::Of(engine()).progress();
    if (current && current->id == child.id && progress) {
        save = progress->Snapshot();
    } else {
        try {
            save = ReadSaveFile(folder + "/" + SaveFile::kFileName);
            // No save yet: the child starts as every child does, with what is open then.
            if (!save && progress) save = progress->FirstStart();
        } catch (const std::exception& e) {
            problems.push_back(std::string("The save file cannot be read: ") + e.what());
        }
    }
    ShowStars(save);
    // Kept because the problem text is written afresh when the history answers, and the save's
    // trouble must still be in it.
    saveProblems_ = std::move(problems);
    historyPath_ = (std::filesystem::path(folder) / History::kFileName).string();
    // Ask comes before ShowHistory, which takes a pending ticket as the sign to draw blanks
    // instead of "No words played yet". Showing another child replaces the ticket, so the earlier
    // child's answer is no longer polled for.
    Ask();
    ShowHistory({}, saveProblems_);
}

void ProgressView::Ask() {
    asked_ = Session::Of(engine()).histories().AskSummary(
        historyPath_, LanguageOf(engine()).alphabet(), {kShownConfusions, kShownWords, kShownDays});
}

void ProgressView::OnFrame() {
    if (!asked_) return;
    std::optional<SummaryAnswer> answer = Session::Of(engine()).histories().Answer(*asked_);
    if (!answer) return;
    // Cleared before drawing, or ShowHistory would take the real figures for a placeholder; a busy
    // answer gets a new ticket from Ask.
    asked_.reset();
    // Locked by another program: the placeholder stays, and the writer tries again.
    if (answer->busy) return Ask();
    std::vector<std::string> problems = saveProblems_;
    if (!answer->problem.empty()) problems.push_back(answer->problem);
    if (!answer->failure.empty())
        problems.push_back("The history cannot be read: " + answer->failure);
    ShowHistory(answer->summary, problems);
}

void ProgressView::ShowHistory(const HistorySummary& summary,
                               const std::vector<std::string>& problems) {
    const std::vector<LetterTrouble>& trouble = summary.letters;
    const std::vector<Confusion>& mixed = summary.confusions;
    const std::vector<SlowWord>& slow = summary.slowest;
    const std::vector<Day>& recent = summary.days;
    const bool placeholder = asked_.has_value();
    const auto& alphabet = LanguageOf(engine()).alphabet().letters();
    for (size_t i = 0; i < tiles_.size() && i < alphabet.size(); ++i) {
        if (!tiles_[i]) continue;
        // A letter the history doesn't mention is drawn as never asked.
        auto found = std::find_if(trouble.begin(), trouble.end(), [&](const LetterTrouble& t) {
            return t.letter == alphabet[i].small;
        });
        tiles_[i]->tint =
            found == trouble.end() ? TroubleTint(0, 0) : TroubleTint(found->asked, found->wrong);
    }
    if (confusions) {
        std::string text = placeholder     ? ""
                           : mixed.empty() ? "No letters mixed up yet"
                                           : "Mixed up most:";
        for (const Confusion& c : mixed)
            text += "  " + c.a + " \u2194 " + c.b + " (" + std::to_string(c.count) + ")";
        confusions->text = text;
    }
    if (slowest) {
        std::string text = placeholder    ? ""
                           : slow.empty() ? "No words played yet"
                                          : "Took longest:";
        for (size_t i = 0; i < slow.size(); ++i)
            text += std::string(i ? ", " : "  ") + slow[i].word + " " + Seconds(slow[i].seconds);
        slowest->text = text;
    }
    // A card a day: the date, the levels played, the stars won and the wrong taps.
    for (size_t i = 0; i < dayCards_.size(); ++i) {
        if (!dayCards_[i]) continue;
        if (i >= recent.size()) {
            // Only the first card says that there are no days; the other unused cards are blanked,
            // which also removes the previous child's text.
            dayCards_[i]->text = i == 0 && !placeholder ? "none yet" : "";
            continue;
        }
        const Day& d = recent[i];
        // Drops the first five characters of the date; `substr` throws if there are fewer.
        dayCards_[i]->text = d.date.substr(5) + "\n" + std::to_string(d.levels) + " levels\n" +
                             std::to_string(d.stars) + " stars\n" + std::to_string(d.wrong) +
                             " wrong";
    }
    // The family's own trouble is the corner's to tell; a page's stands where the days are.
    if (days) days->SetShown(problems.empty());
    if (problem) {
        std::string text;
        for (const std::string& p : problems)
            text += (text.empty() ? "" : "\n") + p;
        problem->text = text;
    }
}

// Needs the rows OnLoad makes under `stars`, since `.at` throws without them. The index of a mode
// in `kModes` also picks its entry in the save's counters and results. Without a save, each mode
// shows as locked with no star lit.
void ProgressView::ShowStars(const std::optional<GameData>& save) {
    for (size_t m = 0; m < kModes.size(); ++m) {
        const ModeRow& row = kModes[m];
        int levels = zorva::LevelCount(row.mode), earned = 0;
        bool open = save && save->counters[m] > 0;
        if (save)
            for (int l = 0; l < levels; ++l)
                earned += std::clamp(save->results[m][static_cast<size_t>(l)], 0, 3);
        int most = 3 * levels;
        // Any star earned lights one: a first win shows.
        int lit = earned == 0 ? 0 : std::max(1, static_cast<int>(std::lround(5.0 * earned / most)));
        for (int i = 0; i < kStarsPerMode; ++i) {
            // Star i of mode m is at m * 5 + i: the fourth star of mode 2 is entry 13.
            auto& star = starPictures_.at(m * kStarsPerMode + static_cast<size_t>(i));
            if (!star) continue;
            star->image = i < lit ? kStar : kNoStar;
            star->tint = {1, 1, 1, open ? 1.0f : 0.35f};
        }
        if (auto& count = counts_.at(m))
            count->text = open ? std::to_string(earned) + " / " + std::to_string(most) : "locked";
    }
}

void ProgressView::Bind(ClassBuilder<ProgressView>& b) {
    b.Field("stars", &ProgressView::stars)
        .Field("letters", &ProgressView::letters)
        .Field("confusions", &ProgressView::confusions)
        .Field("slowest", &ProgressView::slowest)
        .Field("days", &ProgressView::days)
        .Field("problem", &ProgressView::problem);
}

}  // namespace zorva
