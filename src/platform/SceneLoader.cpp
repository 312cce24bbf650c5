/*
 * Turns a parsed scene into live objects in three passes over the document: first the objects with
 * their components, then the component fields, then the bindings. The order matters because a
 * field or a binding may name an object declared further down, and the map from path to object is
 * complete only after the first pass. Helpers report trouble as a FieldError, which knows no place
 * in the file; the passes catch it and throw a SceneError with the file and line. The functions at
 * the end feed the builder from text, from a ready document, or from a scene name.
 */
#include "platform/SceneLoader.hpp"

#include <fstream>
#include <map>
#include <sstream>

#include "platform/Controls.hpp"

namespace zorva {

class SceneBuilder : public LoadContext {
  public:
    // The engine and the document are held by reference and must outlive the builder. The scene's
    // log callback keeps the engine by reference too, so the engine must also outlive the scene.
    SceneBuilder(Engine& engine, const std::string& name, const SceneDoc& doc)
        : engine_(engine),
          doc_(doc),
          scene_(std::make_unique<Scene>(name, [&engine](auto& l) { engine.LogOnce(l); })) {}

    std::unique_ptr<Scene> Build() {
        for (const SceneObjectDecl& decl : doc_.objects)
            MakeObject(decl);
        for (const SceneObjectDecl& decl : doc_.objects)
            SetFields(decl);
        for (const SceneBindingDecl& bind : doc_.bindings)
            Bind(bind);
        // The scene is moved out here, so a builder is good for one Build.
        return std::move(scene_);
    }

    // Paths match exactly as the file declares them, from the root down; a bare object name finds
    // only a root.
    Object& ResolveObject(const std::string& path) override {
        auto it = byPath_.find(path);
        if (it == byPath_.end()) throw FieldError("no object " + path + " in this scene");
        return *it->second;
    }

    ClipRef LoadClip(const std::string& name) override { return engine_.LoadClip(name); }

  private:
    [[noreturn]] void Fail(int line, const std::string& field, const std::string& message) {
        throw SceneError(doc_.file, line, field, message);
    }

    // For "menu/play" the object is named "play" and is adopted by whatever "menu" made earlier,
    // which is why parents must come first in the document. A path without a slash becomes a root
    // of the scene.
    void MakeObject(const SceneObjectDecl& decl) {
        size_t slash = decl.path.rfind('/');
        std::string key = slash == std::string::npos ? decl.path : decl.path.substr(slash + 1);
        std::unique_ptr<Object> made = std::make_unique<Object>(engine_, key);
        Object& object = *made;
        for (const SceneField& f : decl.properties)
            SetProperty(object, f);
        for (const SceneComponentDecl& c : decl.components) {
            const ClassInfo* info = Registry::Get().Find(c.className);
            if (!info) Fail(c.line, "", "unknown component class " + c.className);
            // SetFields finds the components again by their index, so they must be added in file
            // order, one for each declaration.
            object.AddComponent(info->make());
        }
        if (slash == std::string::npos) {
            scene_->roots_.push_back(std::move(made));
        } else {
            auto parent = byPath_.find(decl.path.substr(0, slash));
            if (parent == byPath_.end()) Fail(decl.line, "", "parent of " + decl.path + " unknown");
            parent->second->AdoptChild(std::move(made));
        }
        // The map holds plain pointers while the scene tree owns the objects; moving the owning
        // pointer does not move the object. The key is the declared path, so a "name" property
        // that renames an object leaves the file's paths working.
        byPath_[decl.path] = &object;
    }

    void SetProperty(Object& object, const SceneField& f) {
        try {
            if (f.key == "name") {
                std::string name;
                FieldCodec<std::string>::Set(name, f.value, *this);
                object.SetName(name);
            } else if (f.key == "tag") {
                // A tag may be written bare or in quotes: the parser gives a Ref or a String, and
                // both carry their text in `s`.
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
            Fail(f.line, f.key, e.what());
        }
    }

    // Runs once all objects exist, so that a field can refer to any of them, its own object and
    // later ones included.
    void SetFields(const SceneObjectDecl& decl) {
        Object& object = *byPath_.at(decl.path);
        for (size_t i = 0; i < decl.components.size(); ++i) {
            const SceneComponentDecl& c = decl.components[i];
            Component& component = *object.components()[i];
            for (const SceneField& f : c.fields) {
                const FieldInfo* field = component.classInfo().FindField(f.key);
                if (!field) Fail(f.line, f.key, c.className + " has no field " + f.key);
                try {
                    field->set(component, f.value, *this);
                } catch (const FieldError& e) {
                    Fail(f.line, f.key, e.what());
                }
            }
            // An animator is compiled only after all its fields are set. What fails here belongs
            // to no single field, so the error points at the component's line.
            if (auto* animator = dynamic_cast<Animator*>(&component)) {
                try {
                    animator->Compile();
                } catch (const FieldError& e) {
                    Fail(c.line, "Animator", e.what());
                }
            }
        }
    }

    void Bind(const SceneBindingDecl& bind) {
        try {
            Object& source = ResolveObject(bind.button);
            std::vector<Binding>* bindings = nullptr;
            // When an object has both a Button and a StartTrigger, the Button gets the binding.
            if (auto* b = source.Get<Button>())
                bindings = &b->bindings;
            else if (auto* t = source.Get<StartTrigger>())
                bindings = &t->bindings;
            if (!bindings) throw FieldError(bind.button + " has no Button or StartTrigger");
            Object& target = ResolveObject(bind.target);
            Binding binding;
            // The first component in file order that knows the operation wins; later ones with an
            // operation of the same name are not reached.
            for (auto& c : target.components())
                if (const OperationInfo* op = c->classInfo().FindOperation(bind.operation)) {
                    binding.target = Ref<Component>(c.get());
                    binding.operation = op;
                    break;
                }
            if (!binding.operation)
                throw FieldError("no component of " + bind.target + " has an operation " +
                                 bind.operation);
            // Checked both ways: an argument that is missing and one that is not wanted are both
            // errors.
            if (binding.operation->takesArgument != bind.argument.has_value())
                throw FieldError(bind.operation + (binding.operation->takesArgument
                                                       ? " takes one object"
                                                       : " takes no argument"));
            // The path gives an object, and the operation itself turns that into the argument it
            // takes, throwing a FieldError if it refuses.
            if (bind.argument)
                binding.argument =
                    binding.operation->resolveArgument(ResolveObject(*bind.argument));
            // Added last, so a binding that fails a check leaves no half-filled entry, and one
            // source's bindings keep their file order.
            bindings->push_back(binding);
        } catch (const FieldError& e) {
            Fail(bind.line, "bind", e.what());
        }
    }

    Engine& engine_;
    const SceneDoc& doc_;
    std::unique_ptr<Scene> scene_;
    std::map<std::string, Object*, std::less<>> byPath_;
};

std::unique_ptr<Scene> BuildScene(Engine& engine, const std::string& name, const SceneDoc& doc) {
    return SceneBuilder(engine, name, doc).Build();
}

std::unique_ptr<Scene> BuildScene(Engine& engine, const std::string& name, std::string_view text,
                                  const std::string& file) {
    return BuildScene(engine, name, ParseSceneText(text, file));
}

// Gives nothing when the file cannot be opened, but an empty text for an empty file, which then
// goes to the parser. Binary mode keeps the bytes as they are on disk.
std::optional<std::string> ReadSceneText(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::unique_ptr<Scene> LoadSceneFile(Engine& engine, const std::string& dataDir,
                                     const std::string& name) {
    std::string file = dataDir + "/scenes/" + name + ".scene";
    // The file wins over the engine's sources. A file that is there but has errors throws, and the
    // sources are not asked.
    if (auto text = ReadSceneText(file)) return BuildScene(engine, name, *text, file);
    // Scenes without a file of their own, such as levels made from a template.
    if (auto doc = engine.SceneFromSources(name)) return BuildScene(engine, name, *doc);
    throw SceneError(file, 0, "", "no such scene file");
}

}  // namespace zorva
