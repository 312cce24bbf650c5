/*
 * Owns the root objects in two lists, the scene's and the survivors', and drives the steps of
 * their components. Place, Added and Object::SetShown lead to Activate, which runs load and show
 * steps at once and queues start steps in pendingStart_ for RunPendingStarts. Remove likewise only
 * queues, in removals_, until FlushRemovals destroys the objects. Both queues hold Refs, since an
 * object can be gone before its turn comes.
 */
#include "engine/Lifecycle.hpp"

#include <algorithm>

#include "engine/Engine.hpp"

namespace zorva {

namespace {
template <class Visit>
void VisitTree(Object& object, const Visit& visit) {
    visit(object);
    for (auto& child : object.children())
        VisitTree(*child, visit);
}
}  // namespace

void Lifecycle::MarkLive(Object& tree) {
    VisitTree(tree, [](Object& o) { o.live_ = true; });
}

Lifecycle::Lifecycle(Engine& engine)
    : engine_(engine),
      scene_(std::make_unique<Scene>("", [&engine](const std::string& l) { engine.LogOnce(l); })),
      survivorRoutines_([&engine](const std::string& l) { engine.LogOnce(l); }) {}

Lifecycle::~Lifecycle() {
    // Left to member order, the survivors would go first; here the scene's objects go while the
    // survivors still exist.
    scene_.reset();
    survivors_.clear();
}

std::vector<std::unique_ptr<Object>>& Lifecycle::RootsOf(const Object& root) {
    return root.survives_ ? survivors_ : scene_->roots_;
}

Object& Lifecycle::Place(std::unique_ptr<Object> tree, Object* parent, bool survives) {
    Object* made;
    if (parent) {
        made = &parent->AdoptChild(std::move(tree));
    } else {
        tree->survives_ = survives;
        auto& roots = RootsOf(*tree);
        roots.push_back(std::move(tree));
        made = roots.back().get();
    }
    // Shown ignores objects that are not live, so this comes first.
    MarkLive(*made);
    if (made->shown()) Shown(*made);
    return *made;
}

void Lifecycle::Shown(Object& object) {
    if (!object.isLive() || !object.shown()) return;
    // Collected before any step runs, because a step may add objects or components to the vectors
    // being walked.
    std::vector<Component*> shown;
    VisitTree(object, [&](Object& o) {
        if (!o.shown()) return;
        for (auto& c : o.components_)
            shown.push_back(c.get());
    });
    Activate(shown);
}

void Lifecycle::Added(Component& component) {
    const Object& o = component.object();
    if (o.isLive() && o.shown()) Activate({&component});
}

void Lifecycle::Activate(const std::vector<Component*>& shown) {
    for (Component* c : shown) {
        if (c->loaded_) continue;
        // Set before OnLoad, so a step that leads back here for the same component cannot load it
        // twice.
        c->loaded_ = true;
        pendingStart_.push_back(Ref<Component>(c));
        engine_.SetUp(*c, "load step", [c] { c->OnLoad(); });
    }
    for (Component* c : shown)
        engine_.Guard(*c, "show step", [c] { c->OnShown(); });
}

namespace {
// Marked for removal itself or under an object that is: it goes with that tree.
bool Leaving(const Object& object) {
    for (const Object* o = &object; o; o = o->parent())
        if (o->removing()) return true;
    return false;
}
}  // namespace

void Lifecycle::RunPendingStarts() {
    // A start step may make objects whose start steps join this round.
    for (size_t i = 0; i < pendingStart_.size(); ++i) {
        // Fetched by index because a start step can grow the vector. A component whose object was
        // hidden since loading still starts.
        Component* c = pendingStart_[i].get();
        if (!c || c->started_ || c->failed_ || Leaving(c->object())) continue;
        c->started_ = true;
        engine_.SetUp(*c, "start step", [c] { c->OnStart(); });
    }
    pendingStart_.clear();
}

void Lifecycle::Survive(Object& object) {
    if (object.survives_) return;
    std::unique_ptr<Object> self;
    if (object.parent()) {
        // Only a whole tree can outlive its scene: the object is lifted to the root.
        self = object.Detach();
    } else {
        auto& roots = scene_->roots_;
        auto it =
            std::find_if(roots.begin(), roots.end(), [&](auto& r) { return r.get() == &object; });
        // Not a root of the installed scene, as while its own scene is being built: nothing
        // changes.
        if (it == roots.end()) return;
        self = std::move(*it);
        roots.erase(it);
    }
    self->survives_ = true;
    survivors_.push_back(std::move(self));
}

void Lifecycle::Remove(Object& object) {
    if (object.removing_) return;
    object.removing_ = true;
    removals_.push_back(Ref<Object>(&object));
}

void Lifecycle::FlushRemovals() {
    while (!removals_.empty()) {
        std::vector<Ref<Object>> batch;
        // Swapped out because destroying objects may queue more removals, which the outer loop
        // then takes.
        batch.swap(removals_);
        for (auto& ref : batch) {
            Object* o = ref.get();
            // For example, destroyed with its parent earlier in the batch.
            if (!o) continue;
            Scheduler& routines = engine_.SchedulerFor(*o);
            VisitTree(*o, [&](Object& each) {
                for (auto& c : each.components_)
                    routines.CancelOwner(c.get());
            });
            if (o->parent()) {
                // The returned owner is discarded, which destroys the tree here, after its
                // routines were cancelled.
                o->Detach();
                continue;
            }
            auto& roots = RootsOf(*o);
            auto it =
                std::find_if(roots.begin(), roots.end(), [o](auto& r) { return r.get() == o; });
            if (it != roots.end()) roots.erase(it);
        }
    }
}

void Lifecycle::Install(std::unique_ptr<Scene> next) {
    // Destroys the old scene and its objects before the new ones go live.
    scene_ = std::move(next);
    for (auto& root : scene_->roots_)
        MarkLive(*root);
    // Every load step of the scene runs before any start step; a load step may add roots.
    std::vector<Object*> roots;
    // Roots that load steps add go through Place, which activates them, so this list needs only
    // the original ones.
    for (auto& root : scene_->roots_)
        roots.push_back(root.get());
    for (Object* root : roots)
        Shown(*root);
    RunPendingStarts();
    FlushRemovals();
}

}  // namespace zorva
