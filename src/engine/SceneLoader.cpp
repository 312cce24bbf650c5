/*
 * Turns scene text into a live Scene in two stages. If a declaration places another file, Placer
 * first swaps it for that file's objects and bindings, renamed into the placing file's paths,
 * which gives one flat SceneDoc. SceneBuilder then makes the objects, sets their fields, checks
 * them and connects the bindings, in that order, so a field may refer to an object declared
 * further down. Field errors raised on the way are caught and thrown again as SceneError with the
 * file and line to blame. The functions at the end differ mainly in where the text or document
 * comes from.
 */
#include "engine/SceneLoader.hpp"

#include <algorithm>
#include <map>
#include <set>
#include <unordered_map>
#include <unordered_set>

#include "core/BoundedFile.hpp"
#include "engine/Controls.hpp"

namespace zorva {

namespace {

// Either side may be empty without leaving a stray slash: Join("Menu", "") is "Menu", which is how
// a key without a path comes to mean the instance's root.
std::string Join(const std::string& base, const std::string& rest) {
    if (base.empty()) return rest;
    return rest.empty() ? base : base + "/" + rest;
}

bool IsPoint(const SceneValue& v) {
    return v.kind == SceneValue::Kind::Tuple && v.items.size() == 2;
}

// The line goes on the tuple and on both numbers, so a message about any of them can still name a
// place in the scene file.
SceneValue Point(double x, double y, int line) {
    SceneValue v;
    v.kind = SceneValue::Kind::Tuple;
    v.line = line;
    for (double d : {x, y}) {
        SceneValue& n = v.items.emplace_back();
        n.kind = SceneValue::Kind::Float;
        n.f = d;
        n.line = line;
    }
    return v;
}

// Sets a key of a block, where it stands if it is there already.
void Change(std::vector<SceneField>& block, SceneField field) {
    for (SceneField& f : block)
        if (f.key == field.key) {
            // The whole field is replaced, file and line included, so a later error about the
            // value points at the change and not at the file that was placed.
            f = std::move(field);
            return;
        }
    block.push_back(std::move(field));
}

// An instance's key: [PATH/]property or [PATH/]Class.field (the parser checked its form).
struct InstanceKey {
    std::string path, className, name;
};
// "Panel/Title/Label.text" splits into path "Panel/Title", class "Label" and name "text"; plain
// "position" gives a name only. The dot is looked for after the last slash, so a dot in an earlier
// part of the path does not count as the class separator.
InstanceKey SplitKey(const std::string& key) {
    InstanceKey k;
    size_t slash = key.rfind('/');
    if (slash != std::string::npos) k.path = key.substr(0, slash);
    std::string last = slash == std::string::npos ? key : key.substr(slash + 1);
    size_t dot = last.find('.');
    if (dot == std::string::npos) {
        k.name = last;
    } else {
        k.className = last.substr(0, dot);
        k.name = last.substr(dot + 1);
    }
    return k;
}

// Places instances bottom up: a file is flattened in its own paths first, then
// renamed into the paths of the file that places it. A path therefore means an
// object of the file it is written in, however deep that file is placed.
class Placer {
  public:
    // The cache is held by reference and must outlive the placer.
    Placer(std::string scenesDir, PlacedFiles& parts) : dir_(std::move(scenesDir)), parts_(parts) {}

    // The top file goes on the chain before anything is placed, so a part that places it again is
    // caught as a loop.
    SceneDoc Run(SceneDoc doc) {
        chain_.push_back({doc.file, doc.file});
        return Flatten(std::move(doc));
    }

  private:
    struct Link {
        std::string file;   // as read, to compare
        std::string shown;  // as written, for the message
    };

    [[noreturn]] static void Fail(const std::string& file, int line, const std::string& field,
                                  const std::string& message) {
        throw SceneError(file, line, field, message);
    }

    // The file an instance places, with its own instances placed.
    const SceneDoc& Part(const SceneObjectDecl& at) {
        std::string file = dir_ + "/" + at.instance;
        // This has to come before the parse: a file still being flattened is not in parts_ yet, so
        // without the check two files placing each other would recurse without end. The message
        // spells out the loop, as in "a -> b -> a".
        if (std::any_of(chain_.begin(), chain_.end(),
                        [&](auto& link) { return link.file == file; })) {
            std::string chain;
            for (const Link& link : chain_)
                chain += link.shown + " -> ";
            Fail(at.file, at.line, "", "a scene file places itself: " + chain + at.instance);
        }
        if (auto done = parts_.find(file); done != parts_.end()) return done->second;
        auto text = ReadSceneText(file);
        if (!text) Fail(at.file, at.line, "", "no scene file " + at.instance + " in " + dir_);
        // On the chain only while its own instances are being placed. Once popped, the same file
        // may be placed again beside this one, which is no loop.
        chain_.push_back({file, at.instance});
        SceneDoc flat = Flatten(ParseSceneText(*text, file));
        chain_.pop_back();
        // Checked after flattening, so paths into the part's own nested instances count as known,
        // and before caching, so a file placed many times is checked once.
        CheckPaths(flat, at.instance);
        return parts_.emplace(file, std::move(flat)).first->second;
    }

    // Every path written in a placed file names an object of that file: it is renamed
    // with the file, so a path to anything else would name nothing, or the wrong object.
    static void CheckPaths(const SceneDoc& part, const std::string& name) {
        // Object properties are not looked at below, only component fields and bindings: a tag may
        // be held as a Ref value too, and it names no object.
        std::unordered_set<std::string> paths;
        for (const SceneObjectDecl& o : part.objects)
            paths.insert(o.path);
        auto known = [&](const std::string& path, const std::string& file, int line,
                         const std::string& field) {
            if (!paths.count(path))
                Fail(file, line, field,
                     "no object " + path + " in " + name +
                         " (a path names an object of the file it is written in)");
        };
        // The lambda takes itself as `self` because it cannot name itself; the recursion reaches
        // references inside lists and tuples at any depth. A value without a line of its own is
        // reported at its field's line.
        auto check = [&](auto& self, const SceneValue& v, const SceneField& f) -> void {
            if (v.kind == SceneValue::Kind::Ref)
                known(v.s, f.file, v.line ? v.line : f.line, f.written());
            for (const SceneValue& item : v.items)
                self(self, item, f);
        };
        for (const SceneObjectDecl& o : part.objects)
            for (const SceneComponentDecl& c : o.components)
                for (const SceneField& f : c.fields)
                    check(check, f.value, f);
        for (const SceneBindingDecl& b : part.bindings) {
            known(b.button, b.file, b.line, "bind");
            known(b.target, b.file, b.line, "bind");
            if (b.argument) known(*b.argument, b.file, b.line, "bind");
        }
    }

    // Gives a document without instances in which a parent stands before its children and no path
    // occurs twice. Instance relies on this when it takes the first object for the root, and
    // MakeObject when it looks a parent up.
    SceneDoc Flatten(SceneDoc doc) {
        SceneDoc flat;
        flat.file = doc.file;
        std::unordered_map<std::string, size_t> placed;  // path -> index in flat.objects
        // `from`: the instance that placed it, if any; errors name its line.
        auto add = [&](SceneObjectDecl object, const SceneObjectDecl* instance) {
            const SceneObjectDecl& from = instance ? *instance : object;
            // Tested before the object is added, so exactly kSceneMaxObjects objects still pass.
            // Nested files run through here as well, so an oversized part fails while it is being
            // flattened itself.
            if (flat.objects.size() == kSceneMaxObjects)
                Fail(from.file, from.line, "",
                     "the scene holds more than " + std::to_string(kSceneMaxObjects) +
                         " objects once its instances are placed");
            // "Menu/Play" needs "Menu" to be in `placed` already; a path without a slash is a
            // top-level object and needs nothing.
            if (size_t slash = object.path.rfind('/'); slash != std::string::npos) {
                std::string parent = object.path.substr(0, slash);
                if (!placed.count(parent))
                    Fail(from.file, from.line, "",
                         "the parent '" + parent + "' of '" + object.path +
                             "' is neither declared above nor placed by an instance above");
            }
            if (auto seen = placed.find(object.path); seen != placed.end()) {
                const SceneObjectDecl& first = flat.objects[seen->second];
                Fail(from.file, from.line, "",
                     "the object '" + object.path + "' is declared twice (first at " + first.file +
                         ":" + std::to_string(first.line) + ")");
            }
            // Stores an index and not a pointer, because the push_back below may move the objects.
            // size() is read before that push, so it is the new object's index.
            placed.emplace(object.path, flat.objects.size());
            flat.objects.push_back(std::move(object));
        };
        // An instance's bindings come in at its line, among the file's own.
        std::vector<std::pair<int, std::vector<SceneBindingDecl>>> placedBindings;
        for (SceneObjectDecl& decl : doc.objects) {
            if (decl.instance.empty()) {
                add(std::move(decl), nullptr);
                continue;
            }
            // The part comes back as a reference into the cache. Instance copies what it needs
            // from it before the next Part call can add to the cache.
            SceneDoc instance = Instance(Part(decl), decl);
            for (SceneObjectDecl& object : instance.objects)
                add(std::move(object), &decl);
            placedBindings.emplace_back(decl.line, std::move(instance.bindings));
        }
        size_t next = 0;
        for (auto& [line, bindings] : placedBindings) {
            while (next < doc.bindings.size() && doc.bindings[next].line < line)
                flat.bindings.push_back(std::move(doc.bindings[next++]));
            for (SceneBindingDecl& b : bindings)
                flat.bindings.push_back(std::move(b));
        }
        while (next < doc.bindings.size())
            flat.bindings.push_back(std::move(doc.bindings[next++]));
        return flat;
    }

    // The objects and bindings of `part` as `decl` places them, with its changes made.
    SceneDoc Instance(const SceneDoc& part, const SceneObjectDecl& decl) {
        // An empty path marks an include: the file's objects keep their paths, and there is no
        // single root to rename, move or add components to.
        const bool include = decl.path.empty();
        std::string root;
        if (!include) {
            auto roots = std::count_if(part.objects.begin(), part.objects.end(), [](auto& o) {
                return o.path.find('/') == std::string::npos;
            });
            if (roots != 1)
                Fail(decl.file, decl.line, "",
                     decl.instance + " holds " + std::to_string(roots) +
                         " top-level objects; 'object PATH = FILE' places a file with one "
                         "(include places a whole scene)");
            // The first object is the root because Flatten keeps parents before children, so
            // nothing could stand ahead of the only top-level one.
            root = part.objects.front().path;
        }
        // A path written in the part (CheckPaths saw it names one of its objects), as a
        // path of the file that places it.
        auto rename = [&](std::string& path) {
            // With root "Panel" placed at "Menu/Help", "Panel/Title" becomes "Menu/Help/Title".
            // Replacing the first root.size() characters is enough, since with one top-level
            // object every path in the part begins with its name.
            if (!include) path.replace(0, root.size(), decl.path);
        };
        auto renameValue = [&](auto& self, SceneValue& v) -> void {
            if (v.kind == SceneValue::Kind::Ref) rename(v.s);
            for (SceneValue& item : v.items)
                self(self, item);
        };
        SceneDoc out;
        out.objects = part.objects;
        for (SceneObjectDecl& o : out.objects) {
            rename(o.path);
            for (SceneComponentDecl& c : o.components)
                for (SceneField& f : c.fields)
                    renameValue(renameValue, f.value);
        }
        out.bindings = part.bindings;
        for (SceneBindingDecl& b : out.bindings) {
            rename(b.button);
            rename(b.target);
            if (b.argument) rename(*b.argument);
        }
        auto find = [&](const std::string& path) -> SceneObjectDecl* {
            for (SceneObjectDecl& o : out.objects)
                if (o.path == path) return &o;
            return nullptr;
        };

        // Placing the root moves the whole instance: what lies in it keeps its place
        // relative to the root.
        for (const SceneField& f : decl.properties)
            if (!include && f.key == "position") Move(out, f);
        // The root's move is already done at this point, so a child position set by the instance
        // is final: it replaces the shifted value and is not shifted itself.
        for (const SceneField& f : decl.properties) {
            InstanceKey k = SplitKey(f.key);
            // Move has handled this key. Setting it here as a plain change would be too late to
            // carry the children along.
            if (!include && f.key == "position") continue;
            // The search uses the renamed path, while the messages show the path as the instance
            // wrote it.
            SceneObjectDecl* target = find(include ? k.path : Join(decl.path, k.path));
            if (!target) Fail(f.file, f.line, f.key, decl.instance + " has no object " + k.path);
            // The key shrinks to the bare name the object or component knows; the full key is kept
            // as the last member for messages.
            SceneField change{k.name, f.value, f.line, f.file, f.key};
            if (k.className.empty()) {
                Change(target->properties, std::move(change));
                continue;
            }
            std::vector<SceneComponentDecl*> found;
            for (SceneComponentDecl& c : target->components)
                if (c.className == k.className) found.push_back(&c);
            std::string where = k.path.empty() ? "the root of " + decl.instance : k.path;
            if (found.empty()) Fail(f.file, f.line, f.key, where + " has no " + k.className);
            if (found.size() > 1)
                Fail(f.file, f.line, f.key,
                     where + " has " + std::to_string(found.size()) + " " + k.className +
                         " components: a change cannot tell which it means");
            Change(found[0]->fields, std::move(change));
        }

        // Buttons are collected before anything is erased or added, so a rebind drops all the
        // bindings the part gave that button, and two rebinds of the same button both survive.
        std::set<std::string, std::less<>> rebound;
        for (const SceneBindingDecl& b : decl.rebinds) {
            std::string button = include ? b.button : Join(decl.path, b.button);
            if (!find(button))
                Fail(b.file, b.line, "bind", decl.instance + " has no object " + b.button);
            rebound.insert(button);
        }
        std::erase_if(out.bindings, [&](auto& b) { return rebound.count(b.button) > 0; });
        for (SceneBindingDecl b : decl.rebinds) {
            // Only the button is a path inside the part. Target and argument stay as written,
            // because they name objects of the file that does the placing.
            b.button = include ? b.button : Join(decl.path, b.button);
            out.bindings.push_back(std::move(b));
        }

        // Added after the changes, so a Class.field change neither reaches these components nor
        // finds its class ambiguous because of them. Their fields are not renamed either: they
        // already use the placing file's paths.
        if (!include)
            for (const SceneComponentDecl& c : decl.components)
                out.objects.front().components.push_back(c);
        return out;
    }

    // Sets the root's position and moves everything under it by as much.
    static void Move(SceneDoc& out, const SceneField& f) {
        SceneObjectDecl& root = out.objects.front();
        // A root that sets no position counts as standing at (0, 0), so the shift is then the new
        // position itself.
        double fromX = 0, fromY = 0;
        bool movable = IsPoint(f.value);
        for (const SceneField& p : root.properties)
            if (p.key == "position") {
                movable = movable && IsPoint(p.value);
                if (IsPoint(p.value)) {
                    fromX = p.value.items[0].Number();
                    fromY = p.value.items[1].Number();
                }
            }
        // A position that is not a point is left to the loader's own message.
        if (movable) {
            double dx = f.value.items[0].Number() - fromX, dy = f.value.items[1].Number() - fromY;
            // Starts at 1 because the root gets its exact value at the end. With a zero shift the
            // loop does not run and the children's fields stay as they were written.
            for (size_t i = 1; i < out.objects.size() && (dx != 0 || dy != 0); ++i) {
                std::vector<SceneField>& properties = out.objects[i].properties;
                auto at = std::find_if(properties.begin(), properties.end(),
                                       [](auto& p) { return p.key == "position"; });
                // An object without a position is taken to be at (0, 0), so it receives the shift
                // itself, with the file and line of the change that caused it.
                if (at == properties.end()) {
                    properties.push_back({"position", Point(dx, dy, f.line), f.line, f.file, {}});
                } else if (IsPoint(at->value)) {
                    at->value = Point(at->value.items[0].Number() + dx,
                                      at->value.items[1].Number() + dy, at->value.line);
                }
            }
        }
        // Last, because the old position was needed to work out the shift. It is also done when
        // nothing could be moved, so that a malformed value reaches SetProperty.
        Change(root.properties, {"position", f.value, f.line, f.file, {}});
    }

    std::string dir_;
    std::vector<Link> chain_;  // the files being placed, top first
    PlacedFiles& parts_;       // placed files, each read once
};

}  // namespace

// Passing `keep` lets several calls share the files already read and flattened; without it the
// cache lasts for this call only.
SceneDoc PlaceInstances(SceneDoc doc, const std::string& scenesDir, PlacedFiles* keep) {
    PlacedFiles once;
    return Placer(scenesDir, keep ? *keep : once).Run(std::move(doc));
}

// Builds one scene from a flat document. It is also the LoadContext handed to the field codecs,
// which come back through it to resolve object paths and clips. The document is held by reference
// and must live until Build returns; Build gives the scene away, so a builder serves once.
class SceneBuilder : public LoadContext {
  public:
    SceneBuilder(Engine& engine, const std::string& name, const SceneDoc& doc)
        : engine_(engine),
          doc_(doc),
          scene_(std::make_unique<Scene>(name, [&engine](auto& l) { engine.LogOnce(l); })) {}

    // Each pass runs over the whole document before the next begins: references need every object
    // to exist, and CheckFields needs every value to be set. If a pass throws, the unfinished
    // scene is destroyed with the builder.
    std::unique_ptr<Scene> Build() {
        for (const SceneObjectDecl& decl : doc_.objects)
            MakeObject(decl);
        for (const SceneObjectDecl& decl : doc_.objects)
            SetFields(decl);
        for (const SceneObjectDecl& decl : doc_.objects)
            CheckFields(decl);
        for (const SceneBindingDecl& bind : doc_.bindings)
            Bind(bind);
        return std::move(scene_);
    }

    // Throws FieldError because no file or line is known here; the callers in this class catch it
    // and add them.
    Object& ResolveObject(const std::string& path) override {
        auto it = byPath_.find(path);
        if (it == byPath_.end()) throw FieldError("no object " + path + " in this scene");
        return *it->second;
    }

    ClipRef LoadClip(const std::string& name) override { return engine_.LoadClip(name); }

  private:
    // Pieces made by code may name no file: then the scene's own.
    [[noreturn]] void Fail(const std::string& file, int line, const std::string& field,
                           const std::string& message) {
        throw SceneError(file.empty() ? doc_.file : file, line, field, message);
    }

    void MakeObject(const SceneObjectDecl& decl) {
        size_t slash = decl.path.rfind('/');
        // "Menu/Play" makes an object named "Play"; a "name" property can still rename it
        // afterwards. Paths are looked up in byPath_, so that does not affect them.
        std::string key = slash == std::string::npos ? decl.path : decl.path.substr(slash + 1);
        std::unique_ptr<Object> made = std::make_unique<Object>(engine_, key);
        Object& object = *made;
        for (const SceneField& f : decl.properties)
            SetProperty(object, f);
        for (const SceneComponentDecl& c : decl.components) {
            const ClassInfo* info = engine_.classes().Find(c.className);
            if (!info) Fail(c.file, c.line, "", "unknown component class " + c.className);
            // Later passes pair decl.components[i] with object.components()[i], so components have
            // to be added in declaration order and none may be skipped.
            object.AddComponent(info->make());
        }
        // Waits until all components are on the object, so one may need another that is declared
        // below it.
        CheckNeeds(object, decl);
        if (slash == std::string::npos) {
            scene_->AddRoot(std::move(made));
        } else {
            // The parent must have been made by an earlier declaration. Ownership passes to it, or
            // to the scene for a root, and byPath_ keeps a plain pointer.
            auto parent = byPath_.find(decl.path.substr(0, slash));
            if (parent == byPath_.end())
                Fail(decl.file, decl.line, "", "parent of " + decl.path + " unknown");
            parent->second->AdoptChild(std::move(made));
        }
        byPath_[decl.path] = &object;
    }

    // Every component finds the components it needs beside it on its object.
    void CheckNeeds(const Object& object, const SceneObjectDecl& decl) {
        for (size_t i = 0; i < decl.components.size(); ++i) {
            const ClassInfo& info = object.components()[i]->classInfo();
            for (std::type_index needed : info.needs) {
                const auto& all = object.components();
                if (std::any_of(all.begin(), all.end(),
                                [&](auto& c) { return c->classInfo().type == needed; }))
                    continue;
                // The needed class may itself be unregistered; the message then falls back to the
                // type's own name.
                const ClassInfo* other = engine_.classes().Find(needed);
                const SceneComponentDecl& c = decl.components[i];
                Fail(c.file, c.line, c.className,
                     "needs a " + (other ? other->name : std::string(needed.name())) +
                         " on the same object (" + decl.path + ")");
            }
        }
    }

    void SetProperty(Object& object, const SceneField& f) {
        try {
            if (f.key == "name") {
                std::string name;
                FieldCodec<std::string>::Set(name, f.value, *this);
                object.SetName(name);
            } else if (f.key == "tag") {
                // Both kinds carry the tag's text in `s`, so either is accepted as a name.
                if (f.value.kind != SceneValue::Kind::Ref &&
                    f.value.kind != SceneValue::Kind::String)
                    WrongKind(f.value, "a tag name");
                if (!engine_.KnownTag(f.value.s)) throw FieldError("unknown tag " + f.value.s);
                object.SetTag(f.value.s);
            } else if (f.key == "shown") {
                bool shown = true;
                FieldCodec<bool>::Set(shown, f.value, *this);
                object.SetShown(shown);
            } else if (f.key == "position") {
                FieldCodec<Vec2>::Set(object.position, f.value, *this);
            } else {
                throw FieldError("unknown object property (name, tag, shown, position)");
            }
        } catch (const FieldError& e) {
            Fail(f.file, f.line, f.written(), e.what());
        }
    }

    void SetFields(const SceneObjectDecl& decl) {
        Object& object = *byPath_.at(decl.path);
        for (size_t i = 0; i < decl.components.size(); ++i) {
            const SceneComponentDecl& c = decl.components[i];
            Component& component = *object.components()[i];
            for (const SceneField& f : c.fields) {
                const FieldInfo* field = component.classInfo().FindField(f.key);
                if (!field)
                    Fail(f.file, f.line, f.written(), c.className + " has no field " + f.key);
                try {
                    field->set(component, f.value, *this);
                } catch (const FieldError& e) {
                    Fail(f.file, f.line, f.written(), e.what());
                }
            }
            // Compiled only after all of the animator's fields are in, since fields arrive one at
            // a time in file order. Its errors concern the component as a whole and so carry the
            // component's line.
            if (auto* animator = dynamic_cast<Animator*>(&component)) {
                try {
                    animator->Compile();
                } catch (const FieldError& e) {
                    Fail(c.file, c.line, "Animator", e.what());
                }
            }
        }
    }

    // Values that only make sense together (an index and the list it indexes) are checked
    // once all are set; the message names the line that set the field, or the component's.
    void CheckFields(const SceneObjectDecl& decl) {
        Object& object = *byPath_.at(decl.path);
        for (size_t i = 0; i < decl.components.size(); ++i) {
            const SceneComponentDecl& c = decl.components[i];
            try {
                object.components()[i]->CheckFields();
            } catch (const FieldValueError& e) {
                auto set = std::find_if(c.fields.begin(), c.fields.end(),
                                        [&](const SceneField& f) { return f.key == e.field(); });
                if (set == c.fields.end()) Fail(c.file, c.line, e.field(), e.what());
                Fail(set->file, set->line, set->written(), e.what());
            } catch (const FieldError& e) {
                Fail(c.file, c.line, c.className, e.what());
            }
        }
    }

    void Bind(const SceneBindingDecl& bind) {
        try {
            Object& source = ResolveObject(bind.button);
            std::vector<Binding>* bindings = nullptr;
            // A Button takes precedence: on an object that has both, the bindings go to the Button
            // and the StartTrigger gets none.
            if (auto* b = source.Get<Button>())
                bindings = &b->bindings;
            else if (auto* t = source.Get<StartTrigger>())
                bindings = &t->bindings;
            if (!bindings) throw FieldError(bind.button + " has no Button or StartTrigger");
            Object& target = ResolveObject(bind.target);
            Binding binding;
            // The first component, in the object's order, whose class has the operation is the
            // target; later ones with the same operation name are not considered.
            for (auto& c : target.components())
                if (const OperationInfo* op = c->classInfo().FindOperation(bind.operation)) {
                    binding.target = Ref<Component>(c.get());
                    // Points into the class's operation table in the registry, so the registry
                    // must outlive the bindings.
                    binding.operation = op;
                    break;
                }
            if (!binding.operation)
                throw FieldError("no component of " + bind.target + " has an operation " +
                                 bind.operation);
            // Catches both mistakes: an argument given to an operation that takes none, and one
            // left out where it is required.
            if (binding.operation->takesArgument != bind.argument.has_value())
                throw FieldError(bind.operation + (binding.operation->takesArgument
                                                       ? " takes one object"
                                                       : " takes no argument"));
            if (bind.argument)
                binding.argument =
                    binding.operation->resolveArgument(ResolveObject(*bind.argument));
            // Reached only when everything resolved, so a failed binding leaves no partial entry
            // on the button.
            bindings->push_back(binding);
        } catch (const FieldError& e) {
            Fail(bind.file, bind.line, "bind", e.what());
        }
    }

    Engine& engine_;
    const SceneDoc& doc_;
    std::unique_ptr<Scene> scene_;
    std::map<std::string, Object*, std::less<>> byPath_;
};

namespace {
bool HasInstances(const SceneDoc& doc) {
    return std::any_of(doc.objects.begin(), doc.objects.end(),
                       [](auto& o) { return !o.instance.empty(); });
}
}  // namespace

std::unique_ptr<Scene> BuildScene(Engine& engine, const std::string& name, const SceneDoc& doc) {
    if (!HasInstances(doc)) return SceneBuilder(engine, name, doc).Build();
    // The flattened document is a temporary that lives to the end of this statement, which covers
    // the whole of Build.
    return SceneBuilder(engine, name, PlaceInstances(doc, engine.dataDir() + "/scenes")).Build();
}

std::unique_ptr<Scene> BuildScene(Engine& engine, const std::string& name, std::string_view text,
                                  const std::string& file) {
    SceneDoc doc = ParseSceneText(text, file);
    if (HasInstances(doc)) doc = PlaceInstances(std::move(doc), engine.dataDir() + "/scenes");
    return SceneBuilder(engine, name, doc).Build();
}

// Builds the part as a scene of its own and then takes its root out, so parts get the same checks
// and messages as scenes. `file` includes its extension here, whereas LoadSceneFile adds ".scene"
// to a name.
std::unique_ptr<Object> BuildPart(Engine& engine, const std::string& file) {
    std::string path = engine.dataDir() + "/scenes/" + file;
    auto text = ReadSceneText(path);
    if (!text) throw SceneError(path, 0, "", "no such scene file");
    auto roots = BuildScene(engine, file, *text, path)->TakeRoots();
    if (roots.size() != 1)
        throw SceneError(path, 0, "", "a part holds exactly one top-level object");
    return std::move(roots.front());
}

Object& PlacePart(Engine& engine, const std::string& file, Object& parent, Vec2 at,
                  const std::function<void(Object&)>& prepare) {
    auto part = BuildPart(engine, file);
    // The whole tree shifts by the difference: a part whose root stands at (5, 5), placed at (50,
    // 20), moves by (45, 15). This comes before `prepare`, so that callback sees final positions
    // and can still alter the part before it joins the running scene.
    MoveTree(*part, at - part->position);
    if (prepare) prepare(*part);
    return engine.lifecycle().Place(std::move(part), &parent, false);
}

// A missing file gives nullopt, so each caller can choose its own message or look elsewhere; a
// file that exists but cannot be read throws.
std::optional<std::string> ReadSceneText(const std::string& file) {
    FileBytes read = ReadBoundedFile(file, kSceneMaxFileBytes);
    if (read.missing) return std::nullopt;
    if (!read.bytes) throw SceneError(file, 0, "", "cannot read the file: " + read.error);
    return std::move(read.bytes);
}

std::unique_ptr<Scene> LoadSceneFile(Engine& engine, const std::string& dataDir,
                                     const std::string& name) {
    std::string file = dataDir + "/scenes/" + name + ".scene";
    std::unique_ptr<Scene> scene;
    // A file on disk wins over the engine's scene sources, which are asked only when the file is
    // missing. An unreadable file is an error and does not fall through to them.
    if (auto text = ReadSceneText(file)) {
        scene = BuildScene(engine, name, *text, file);
    } else if (auto doc = engine.SceneFromSources(name)) {
        // Scenes without a file of their own, such as levels made from a template.
        file = doc->file;
        scene = BuildScene(engine, name, *doc);
    } else {
        throw SceneError(file, 0, "", "no such scene file");
    }
    // An empty or commented-out file would open a blank screen the child cannot leave.
    if (scene->roots().empty())
        throw SceneError(file, 0, "", "the scene holds no objects: there would be nothing to show");
    return scene;
}

}  // namespace zorva
