/*
 * Runs the game world: it owns scenes, services and systems, and Step advances them by one frame,
 * from scene loads and input through fixed steps, updates and drawing to the freeing of destroyed
 * objects. Components enter the walks through RegisterLive, which fills live_ and a list per
 * phase; those that leave are nulled in place and compacted outside the walks. Scene loads and
 * Destroy calls are queued, so game code can make them in the middle of a walk. Objects are built
 * from registered templates, and Clone replays an original's state onto a fresh tree.
 */
#include "engine/scene/world.h"

#include <algorithm>
#include <set>
#include <typeinfo>

#include "engine/core/log.h"

namespace engine {
namespace {
World* g_current = nullptr;
constexpr int kMaxFixedStepsPerFrame = 8;
}  // namespace

World::World() : routines_(clock_) {
    // Worlds can nest: the one current before is remembered here and put back by the destructor.
    previousCurrent_ = g_current;
    g_current = this;
    persistent_ = std::make_unique<Scene>("DontDestroyOnLoad", *this);
    // Live from the start, so an object added to the persistent scene wakes at once.
    persistent_->GoLive();
    auto main = std::make_unique<Scene>("Untitled", *this);
    main->GoLive();
    activeScene_ = main->name();
    scenes_.push_back(std::move(main));
}

World::~World() {
    routines_.StopAll();
    for (auto& s : scenes_) s->DestroyAll();
    persistent_->DestroyAll();
    // Objects may start routines while they are torn down, so the routines are stopped a second
    // time before the scenes are freed.
    routines_.StopAll();
    scenes_.clear();
    persistent_.reset();
    // Services go after the objects but before the systems, so a service can still use a system
    // while it shuts down.
    DestroyServices();
    // Systems go last to first, each forgotten before it dies, so a later system may still ask
    // for an earlier one while it shuts down.
    while (!systems_.empty()) {
        std::unique_ptr<WorldSystem> system = std::move(systems_.back());
        systems_.pop_back();
        for (auto it = systemsByType_.begin(); it != systemsByType_.end(); ++it) {
            if (it->second == system.get()) {
                systemsByType_.erase(it);
                systemLookups_.clear();
                break;
            }
        }
        system.reset();
    }
    if (g_current == this) g_current = previousCurrent_;
}

World& World::Current() {
    if (!g_current) {
        // Code that runs with no world gets a quiet one, never destroyed (statics may outlive it).
        static World* fallback = new World;
        // The constructor has made this world current, so later calls normally return through
        // g_current below.
        return *fallback;
    }
    return *g_current;
}

World* World::CurrentOrNull() { return g_current; }

std::vector<std::string> World::SceneNames() const {
    std::vector<std::string> names;
    for (const auto& [name, builder] : sceneBuilders_) names.push_back(name);
    return names;
}

// ---------------- long-lived game state ----------------

void World::DropServiceAt(std::type_index type) {
    auto it = servicesByType_.find(type);
    if (it == servicesByType_.end()) return;
    const void* target = it->second;
    servicesByType_.erase(it);
    // The lookup cache may still hold the dropped service, so it is emptied along with the map
    // entry.
    serviceLookups_.clear();
    for (auto s = services_.begin(); s != services_.end(); ++s) {
        if ((*s)->get() == target) {
            std::unique_ptr<ServiceHolderBase> holder = std::move(*s);
            services_.erase(s);
            // Destroyed only after it has left the map and the list: its destructor may ask for
            // services, and must neither find itself nor disturb an iterator in use.
            holder.reset();
            return;
        }
    }
}

void World::DestroyServices() {
    // Last made goes first; each is forgotten before it dies, so a service shutting down may still
    // ask for one made before it (one it asks for anew is made and destroyed in turn).
    while (!services_.empty()) {
        std::unique_ptr<ServiceHolderBase> holder = std::move(services_.back());
        services_.pop_back();
        for (auto it = servicesByType_.begin(); it != servicesByType_.end(); ++it) {
            if (it->second == holder->get()) {
                servicesByType_.erase(it);
                serviceLookups_.clear();
                break;
            }
        }
        holder.reset();
    }
}

GameObject* World::FindPersistentRoot(const std::string& name) const {
    // An object waiting to be swept can still sit among the roots, hence the isDestroyed test.
    for (const auto& root : persistent_->roots())
        if (root->name() == name && !root->isDestroyed()) return root.get();
    return nullptr;
}

// ---------------- frame ----------------

bool World::Skips(const Component& c, Phase phase) {
    switch (phase) {
        case kFixedUpdate: return c.noFixedUpdate_;
        case kUpdate: return c.noUpdate_;
        default: return c.noLateUpdate_;
    }
}

// Those registered during a walk wait for the next one; those unregistered are skipped.
template <class F>
void World::ForEachLive(F&& f) {
    // The count is fixed up front and entries are read by index, because a callback may register
    // components and make live_ reallocate.
    size_t count = live_.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = live_[i];
        if (c) f(*c);
    }
}

// The update's own function for this component. g++ can read it from the object (a bound member
// function taken as a plain one: the type's final version, or its adjusting thunk); elsewhere the
// entry calls through the type's table as usual.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpmf-conversions"
World::UpdateCall World::UpdateCallOf(Component* c, Phase phase) {
    // The function is looked up from the object's type at this moment and then stored in the walk
    // entry, so the component must be fully constructed when it is registered.
    switch (phase) {
        case kFixedUpdate: return reinterpret_cast<UpdateCall>(c->*(&Component::FixedUpdate));
        case kUpdate: return reinterpret_cast<UpdateCall>(c->*(&Component::Update));
        default: return reinterpret_cast<UpdateCall>(c->*(&Component::LateUpdate));
    }
}
#pragma GCC diagnostic pop
#else
World::UpdateCall World::UpdateCallOf(Component*, Phase phase) {
    switch (phase) {
        case kFixedUpdate: return [](Component* c) { c->FixedUpdate(); };
        case kUpdate: return [](Component* c) { c->Update(); };
        default: return [](Component* c) { c->LateUpdate(); };
    }
}
#endif

// Those that come alive during a walk wait for the next one; those that leave are skipped, and one
// asleep is passed (it may be woken before its place).
void World::Walk(Phase phase) {
    std::vector<WalkEntry>& list = liveIn_[phase];
    const size_t count = list.size();
    for (size_t i = 0; i < count; ++i) {
        // Copied rather than referenced: the call below may register components and move the
        // list's storage.
        const WalkEntry entry = list[i];
        if (!entry.component || IsAsleep(entry.component)) continue;
        entry.call(entry.component);
    }
}

void World::Step(double realDeltaSeconds) {
    // Makes this world current for the whole frame, so World::Current() called from game code
    // gives the one being stepped; the earlier one is restored at the end.
    World* previous = g_current;
    g_current = this;

    // Loads run before anything else in the frame, when no walk is in progress, so whole scenes
    // can be freed here.
    ProcessSceneLoads();
    ++clock_.frameCount;

    for (auto& s : systems_) s->BeginFrame(*this);  // input

    // A long stall is cut down: with a maximum of 0.25, a 2 second gap moves game time by 0.25
    // while realtimeSinceStartup still grows by 2. Negative deltas count as 0.
    float unscaled =
        static_cast<float>(std::min<double>(std::max(realDeltaSeconds, 0.0), clock_.maximumDeltaTime));
    clock_.realtimeSinceStartup += std::max(realDeltaSeconds, 0.0);
    clock_.unscaledDeltaTime = unscaled;
    clock_.unscaledTime += unscaled;
    clock_.deltaTime = unscaled * clock_.timeScale;

    // Fixed steps catch game time up in whole steps.
    fixedAccumulator_ += clock_.deltaTime;
    int steps = 0;
    // Start has to run before the first FixedUpdate as well as before the first Update, so the
    // pending ones are handled here and again after the fixed steps.
    RunPendingStarts();
    // With a fixed step of 0.02, a frame of 0.05 runs two steps and leaves 0.01 for the next
    // frame. The small tolerance lets a step run when rounding leaves the sum just short. A
    // fixedDeltaTime of 0 would never use up the accumulator, so it is ruled out.
    while (fixedAccumulator_ + 1e-7 >= clock_.fixedDeltaTime && clock_.fixedDeltaTime > 0 &&
           clock_.timeScale > 0) {
        // Eight steps run at most; if a ninth is due, the remaining backlog is dropped, so slow
        // frames can't pile up ever more steps.
        if (steps++ >= kMaxFixedStepsPerFrame) {
            fixedAccumulator_ = 0;
            break;
        }
        fixedAccumulator_ -= clock_.fixedDeltaTime;
        clock_.fixedTime += clock_.fixedDeltaTime;
        clock_.inFixedStep = true;
        Walk(kFixedUpdate);
        for (auto& s : systems_) s->FixedStep(*this, clock_.fixedDeltaTime);
        clock_.inFixedStep = false;
        routines_.ResumeFixedWaits();
    }
    // Game time moves on after the fixed steps, so FixedUpdate still sees the previous frame's
    // time.
    clock_.time += clock_.deltaTime;

    // Catches components that came alive during the fixed steps or in the routines resumed there.
    RunPendingStarts();
    Walk(kUpdate);
    // Frame waits resume between the two walks, so LateUpdate sees what the routines changed.
    routines_.ResumeFrameWaits();
    Walk(kLateUpdate);

    // Separate loops: every system finishes PreDraw before the first one draws.
    for (auto& s : systems_) s->PreDraw(*this);
    for (auto& s : systems_) s->Draw(*this);
    routines_.ResumeEndOfFrame();
    for (auto& s : systems_) s->EndFrame(*this);

    // The sweep nulls entries in the live lists and compaction then removes them, so this order
    // clears both in the same frame.
    SweepDestroyed();
    CompactLive();
    g_current = previous ? previous : this;
}

void World::RunPendingStarts() {
    // Start runs once, before a component's first update; those added by a Start run in the same pass.
    for (size_t i = 0; i < pendingStart_.size(); ++i) {
        Component* c = pendingStart_[i].Get();
        if (!c || c->started_ || !c->live_) continue;
        // Set before the call: if Start switches the component off and on again, RegisterLive sees
        // it as started and doesn't queue it twice.
        c->started_ = true;
        c->Start();
    }
    // One switched off before its Start leaves too: switching it on (RegisterLive) queues it again.
    // Kept, every pooled object that waits switched off would be looked at in every frame.
    pendingStart_.erase(std::remove_if(pendingStart_.begin(), pendingStart_.end(),
                                       [](const Handle<Component>& h) {
                                           Component* c = h.Get();
                                           return !c || c->started_ || !c->live_;
                                       }),
                        pendingStart_.end());
}

void World::RegisterLive(Component* c) {
    c->updateAsleep_ = false;
    live_.push_back(c);
    for (int p = 0; p < kPhases; ++p) {
        const Phase phase = static_cast<Phase>(p);
        // The phase flags are checked here so that a component with no use for a phase costs
        // nothing in its walk.
        if (!Skips(*c, phase)) liveIn_[p].push_back({c, UpdateCallOf(c, phase)});
    }
    ++liveCount_;
    if (!c->started_) pendingStart_.emplace_back(c);
}

void World::UnregisterLive(Component* c) {
    // The lists are searched from the back, which finds recently registered components quickly.
    auto it = std::find(live_.rbegin(), live_.rend(), c);
    if (it == live_.rend()) return;
    *it = nullptr;
    --liveCount_;
    // Entries are nulled, not erased, so a walk in progress keeps its indexes; the dirty flag
    // leaves the removal to CompactLive.
    liveDirty_ = true;
    for (auto& list : liveIn_) {
        // ComponentOf gives the plain component even for an entry marked asleep, so sleeping ones
        // are found too.
        auto at = std::find_if(list.rbegin(), list.rend(),
                               [c](const WalkEntry& entry) { return ComponentOf(entry.component) == c; });
        if (at != list.rend()) at->component = nullptr;
    }
    c->updateAsleep_ = false;
}

// Sleep affects the Update walk alone; FixedUpdate and LateUpdate go on. The entry is marked in
// place, so a component that wakes keeps its position in the order. One without an Update entry is
// left as it is.
void World::SetUpdateAsleep(Component* c, bool asleep) {
    std::vector<WalkEntry>& list = liveIn_[kUpdate];
    auto at = std::find_if(list.rbegin(), list.rend(),
                           [c](const WalkEntry& entry) { return ComponentOf(entry.component) == c; });
    if (at != list.rend()) at->component = asleep ? AsleepEntry(c) : c;
}

void World::CompactLive() {
    if (!liveDirty_) return;
    // Removal keeps the order of the rest but shifts their indexes, so this must not run during a
    // walk, whose count was taken beforehand.
    live_.erase(std::remove(live_.begin(), live_.end(), nullptr), live_.end());
    for (int p = 0; p < kPhases; ++p) {
        auto& list = liveIn_[p];
        const Phase phase = static_cast<Phase>(p);
        // Only the entries are read unless a base version ran somewhere this frame.
        list.erase(std::remove_if(list.begin(), list.end(),
                                  [phase, missing = missingUpdates_](const WalkEntry& entry) {
                                      return !entry.component ||
                                             (missing && Skips(*ComponentOf(entry.component), phase));
                                  }),
                   list.end());
    }
    liveDirty_ = false;
    missingUpdates_ = false;
}

// ---------------- destroy ----------------

void World::Destroy(GameObject* object) {
    // The pending flag keeps an object from being queued twice; it stays alive until the next
    // sweep.
    if (!object || object->destroyPending_) return;
    object->destroyPending_ = true;
    pendingDestroyObjects_.emplace_back(object);
}

void World::Destroy(Component* component) {
    // A component can be queued twice before the sweep, which skips it the second time.
    if (!component || component->destroyed_) return;
    pendingDestroyComponents_.emplace_back(component);
}

void World::DestroyImmediate(GameObject* object) {
    // Nothing is deferred here: the object is gone on return, so callers must drop their pointers
    // to it, and it should not be called from a method of that same object.
    if (!object) return;
    if (object->world_) object->GoDead();
    object->DetachFromParent();  // the returned owner frees the tree here
}

void World::SweepDestroyed() {
    // Destroys can queue more destroys (OnDestroy of one ends another); run until quiet.
    for (int round = 0; round < 16 && (!pendingDestroyObjects_.empty() || !pendingDestroyComponents_.empty());
         ++round) {
        // The batch is moved out first, so an OnDestroy that queues more fills a new list for the
        // next round. If A's OnDestroy destroys component B, B goes in round two. After 16 rounds
        // the rest stays queued for the next sweep.
        auto components = std::move(pendingDestroyComponents_);
        pendingDestroyComponents_.clear();
        for (auto& h : components) {
            Component* c = h.Get();
            if (!c || c->destroyed_) continue;
            GameObject* owner = c->owner_;
            c->Deactivate();
            // OnDestroy pairs with Awake: a component that never awoke doesn't get it.
            if (c->awoken_) c->OnDestroy();
            c->destroyed_ = true;
            owner->ForgetComponentLookups();
            auto& list = owner->components_;
            // The position is looked up only now, since Deactivate and OnDestroy may have changed
            // the owner's list.
            for (auto it = list.begin(); it != list.end(); ++it) {
                if (it->get() == c) {
                    // Moved into a local so that the component's destructor runs after the list no
                    // longer holds it.
                    auto dead = std::move(*it);
                    list.erase(it);
                    owner->ForgetComponentLookups();
                    break;
                }
            }
        }
        // Taken after the components, so objects queued by their OnDestroy go in this same round.
        auto objects = std::move(pendingDestroyObjects_);
        pendingDestroyObjects_.clear();
        for (auto& h : objects) {
            GameObject* o = h.Get();
            // Freeing a parent frees its children, so a queued child may already be gone and its
            // handle empty.
            if (!o) continue;
            if (o->world_) o->GoDead();
            auto owned = o->DetachFromParent();
        }
    }
}

// ---------------- scenes ----------------

void World::RegisterScene(const std::string& name, SceneBuilder builder) {
    sceneBuilders_[name] = std::move(builder);
}

void World::LoadScene(const std::string& name, LoadSceneMode mode) {
    // Listeners hear of the request at once, while the load itself waits for the next
    // ProcessSceneLoads.
    sceneLoadRequested.Raise(name);
    pendingLoads_.push_back({name, mode, false});
}

void World::UnloadScene(const std::string& name) {
    pendingLoads_.push_back({name, LoadSceneMode::Additive, true});
}

bool World::IsSceneLoaded(const std::string& name) const { return GetScene(name) != nullptr; }

Scene* World::GetScene(const std::string& name) const {
    for (const auto& s : scenes_)
        if (s->name() == name) return s.get();
    return nullptr;
}

Scene& World::activeScene() {
    // When the active name no longer matches a loaded scene, the first loaded one takes over, and
    // with none left an empty live scene is made. The caller thus gets a scene in every case.
    if (Scene* s = GetScene(activeScene_)) return *s;
    if (scenes_.empty()) {
        scenes_.push_back(std::make_unique<Scene>("Untitled", *this));
        scenes_.back()->GoLive();
    }
    activeScene_ = scenes_.front()->name();
    return *scenes_.front();
}

void World::ProcessSceneLoads() {
    // Builders and waking objects may request further loads; the outer loop handles those in the
    // same call.
    while (!pendingLoads_.empty()) {
        auto loads = std::move(pendingLoads_);
        pendingLoads_.clear();
        for (const auto& load : loads) {
            if (load.unload) {
                for (auto it = scenes_.begin(); it != scenes_.end(); ++it) {
                    if ((*it)->name() == load.name) {
                        // Taken out of scenes_ before its objects are destroyed, so lookups made
                        // during the teardown no longer reach it.
                        auto scene = std::move(*it);
                        scenes_.erase(it);
                        scene->DestroyAll();
                        break;
                    }
                }
                if (activeScene_ == load.name && !scenes_.empty()) activeScene_ = scenes_.front()->name();
                continue;
            }
            BuildScene(load.name, load.mode);
        }
    }
}

void World::BuildScene(const std::string& name, LoadSceneMode mode) {
    auto it = sceneBuilders_.find(name);
    // An unknown name is rejected before anything is torn down, so the present scenes survive a
    // wrong request.
    if (it == sceneBuilders_.end()) {
        Log::Error("Scene '" + name + "' is not registered; staying where we are");
        return;
    }
    if (mode == LoadSceneMode::Single) {
        for (auto& s : systems_) s->BeforeSceneChange(*this);
        auto old = std::move(scenes_);
        scenes_.clear();
        for (auto& s : old) s->DestroyAll();
        old.clear();
        // Destroys queued by the old scenes are finished before the new one is built, so no
        // leftovers reach it.
        SweepDestroyed();
        CompactLive();
    }
    auto scene = std::make_unique<Scene>(name, *this);
    Scene* raw = scene.get();
    // Listed, and in Single mode made active, before the builder runs, so World::CreateObject
    // called from the builder puts its objects in this scene.
    scenes_.push_back(std::move(scene));
    if (mode == LoadSceneMode::Single) activeScene_ = name;
    it->second(*raw);
    // Objects wake only once the builder has laid out the whole scene, so an Awake can find
    // objects added after its own; sceneLoaded follows when all are awake.
    raw->GoLive();
    sceneLoaded.Raise(name, mode);
}

void World::DontDestroyOnLoad(GameObject& object) {
    // The whole tree moves, even when a child is passed in.
    GameObject& root = object.root();
    if (root.scene_ == persistent_.get()) return;
    if (!root.scene_) return;
    auto owned = root.scene_->Detach(&root);
    if (!owned) return;
    // The owner changes without GoDead or GoLive, so a live object keeps running and isn't woken a
    // second time.
    owned->scene_ = persistent_.get();
    persistent_->roots_.push_back(std::move(owned));
}

// ---------------- objects ----------------

GameObject& World::CreateObject(std::string name) { return activeScene().CreateObject(std::move(name)); }

void World::RegisterTemplate(const std::string& name, TemplateBuilder builder) {
    templates_[name] = std::move(builder);
}

GameObject* World::Instantiate(const std::string& templateName, GameObject* parent) {
    auto it = templates_.find(templateName);
    if (it == templates_.end()) {
        static std::set<std::string> reported;
        // Each missing name is logged once, so a spawner that retries every frame doesn't flood
        // the log.
        if (reported.insert(templateName).second)
            Log::Error("No object template named '" + templateName + "'");
        return nullptr;
    }
    std::unique_ptr<GameObject> tree = it->second();
    if (!tree) return nullptr;
    tree->SetTemplateName(templateName);
    if (parent) return &parent->AddChild(std::move(tree));
    return &activeScene().Add(std::move(tree));
}

GameObject* World::Instantiate(const std::string& templateName, Vec3 position, GameObject* parent) {
    auto it = templates_.find(templateName);
    // The overload without a position reports the missing template and returns null.
    if (it == templates_.end()) return Instantiate(templateName, parent);
    std::unique_ptr<GameObject> tree = it->second();
    if (!tree) return nullptr;
    tree->SetTemplateName(templateName);
    // Place it before it comes alive, so Awake and OnEnable see the final pose.
    if (parent) {
        // position is in world space, but a child stores a local one, so it is converted through
        // the parent first.
        tree->transform().SetLocalPosition(parent->transform().InverseTransformPoint(position));
        return &parent->AddChild(std::move(tree));
    }
    tree->transform().SetLocalPosition(position);
    return &activeScene().Add(std::move(tree));
}

namespace {
// Copies the live original's pose, flags and component state onto a fresh tree of the same template.
void CopyState(const GameObject& from, GameObject& to) {
    to.transform().SetLocalPosition(from.transform().localPosition());
    to.transform().SetLocalRotation(from.transform().localRotation());
    to.transform().SetLocalScale(from.transform().localScale());
    to.SetTag(from.tag());
    to.SetLayer(from.layer());
    const auto& a = from.components();
    const auto& b = to.components();
    // Components are paired by index and must have the same exact type; extras on either side are
    // left alone. The type test is what makes the unchecked cast in a CopyStateFrom valid.
    for (size_t i = 0; i < a.size() && i < b.size(); ++i)
        if (typeid(*a[i]) == typeid(*b[i])) {
            b[i]->SetEnabled(a[i]->enabled());
            b[i]->CopyStateFrom(*a[i]);
        }
    // With a different number of children, pairing by index could match the wrong ones, so the
    // whole level is left as the template built it.
    if (from.childCount() != to.childCount()) return;
    for (size_t i = 0; i < from.childCount(); ++i) {
        GameObject* fc = from.GetChild(i);
        GameObject* tc = to.GetChild(i);
        // A child whose name differs is skipped along with everything below it.
        if (fc->name() != tc->name()) continue;
        tc->SetActive(fc->activeSelf());
        CopyState(*fc, *tc);
    }
}
}  // namespace

GameObject* World::Clone(const GameObject& original, GameObject* parent) {
    auto it = templates_.find(original.templateName());
    if (original.templateName().empty() || it == templates_.end()) {
        Log::Error("Can't clone '" + original.name() + "': it was not made from a template");
        return nullptr;
    }
    // The clone is built anew by the template, so components added to the original later are not
    // reproduced; only state that pairs up is copied over.
    std::unique_ptr<GameObject> tree = it->second();
    if (!tree) return nullptr;
    tree->SetTemplateName(original.templateName());
    tree->SetName(original.name());
    CopyState(original, *tree);
    if (parent) {
        // Replaces the local position from CopyState, which was relative to the original's parent.
        // An original at x = 5 cloned under an unrotated, unscaled parent at x = 2 gets local x =
        // 3. Rotation and scale stay as the copied local values.
        tree->transform().SetLocalPosition(
            parent->transform().InverseTransformPoint(original.transform().position()));
        return &parent->AddChild(std::move(tree));
    }
    tree->transform().SetLocalPosition(original.transform().position());
    return &activeScene().Add(std::move(tree));
}

GameObject* World::Find(const std::string& path) const {
    // Each scene offers only its first match, and an inactive one counts as a miss.
    auto search = [&](const Scene& s) -> GameObject* {
        GameObject* o = s.Find(path);
        return o && o->activeInHierarchy() ? o : nullptr;
    };
    if (GameObject* o = search(*persistent_)) return o;
    for (const auto& s : scenes_)
        if (GameObject* o = search(*s)) return o;
    // A bare name also matches deeper objects, as the game's lookups expect.
    if (path.find('/') == std::string::npos) {
        GameObject* found = nullptr;
        ForEachObject(
            [&](GameObject& o) {
                // The visit can't be stopped early, so the test on found keeps the first match.
                // Inactive objects are left out.
                if (!found && o.name() == path) found = &o;
            },
            false);
        return found;
    }
    return nullptr;
}

void World::ForEachObject(const std::function<void(GameObject&)>& visit, bool includeInactive) const {
    auto walk = [&](const Scene& s) {
        // Indexed, so a visitor that adds roots doesn't break the loop; the new ones are visited
        // as well.
        for (size_t i = 0; i < s.roots().size(); ++i) s.roots()[i]->Walk(visit, includeInactive);
    };
    walk(*persistent_);
    for (const auto& s : scenes_) walk(*s);
}

// ---------------- app ----------------

void World::NotifyPause(bool paused) {
    // Live components are told first, then listeners of the event; NotifyQuit keeps the same
    // order.
    ForEachLive([paused](Component& c) { c.OnApplicationPause(paused); });
    applicationPaused.Raise(paused);
}

void World::NotifyQuit() {
    ForEachLive([](Component& c) { c.OnApplicationQuit(); });
    applicationQuitting.Raise();
}

}  // namespace engine
