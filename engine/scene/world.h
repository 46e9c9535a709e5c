#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/random.h"
#include "engine/scene/scene.h"
#include "engine/scene/world_system.h"
#include "engine/time/frame_clock.h"
#include "engine/time/routine_scheduler.h"

namespace engine {

enum class LoadSceneMode { Single, Additive };

// The running game: loaded scenes, the frame loop, time, routines, scene and template registries
// and the engine systems. One World is current at a time (tests make their own).
class World {
public:
    using SceneBuilder = std::function<void(Scene&)>;
    using TemplateBuilder = std::function<std::unique_ptr<GameObject>()>;

    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();
    static World* CurrentOrNull();

    // ---- frame ----
    // Runs one frame of the given real length (the headless runner passes exactly 1/60 s).
    void Step(double realDeltaSeconds);
    FrameClock& clock() { return clock_; }
    const FrameClock& clock() const { return clock_; }
    RoutineScheduler& routines() { return routines_; }

    // ---- scenes ----
    void RegisterScene(const std::string& name, SceneBuilder builder);
    bool HasScene(const std::string& name) const { return sceneBuilders_.count(name) > 0; }
    // The names of every registered scene, sorted.
    std::vector<std::string> SceneNames() const;
    // Takes effect at the start of the next frame. Single replaces every non-persistent object.
    void LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    void UnloadScene(const std::string& name);
    const std::string& activeSceneName() const { return activeScene_; }
    bool IsSceneLoaded(const std::string& name) const;
    Scene* GetScene(const std::string& name) const;
    Scene& activeScene();
    Scene& persistentScene() { return *persistent_; }
    const std::vector<std::unique_ptr<Scene>>& scenes() const { return scenes_; }
    // Raised after a scene came alive: its name and how it was loaded.
    Event<const std::string&, LoadSceneMode> sceneLoaded;
    // Raised when a scene load is asked for (before it happens).
    Event<const std::string&> sceneLoadRequested;

    // Keeps a root object (and its children) alive across single scene loads.
    void DontDestroyOnLoad(GameObject& object);

    // ---- objects ----
    // A new root object in the active scene, alive at once.
    GameObject& CreateObject(std::string name);
    void RegisterTemplate(const std::string& name, TemplateBuilder builder);
    bool HasTemplate(const std::string& name) const { return templates_.count(name) > 0; }
    // A fresh tree from a template, alive at once, under parent (or a root of the active scene).
    // Unknown names log once and give nullptr.
    GameObject* Instantiate(const std::string& templateName, GameObject* parent = nullptr);
    GameObject* Instantiate(const std::string& templateName, Vec3 position, GameObject* parent = nullptr);
    // A copy of a live object made from its template (pool growth): pose, flags and each
    // component's state (Component::CopyStateFrom) come from the original.
    GameObject* Clone(const GameObject& original, GameObject* parent = nullptr);

    // Ends the object (and its children) at the end of this frame.
    void Destroy(GameObject* object);
    void Destroy(Component* component);
    void DestroyImmediate(GameObject* object);

    // An active object by name or path, over every loaded scene.
    GameObject* Find(const std::string& path) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        T* found = nullptr;
        ForEachObject(
            [&](GameObject& o) {
                if (!found) found = o.GetComponent<T>();
            },
            includeInactive);
        return found;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        ForEachObject(
            [&](GameObject& o) {
                for (T* t : o.GetComponents<T>()) out.push_back(t);
            },
            includeInactive);
        return out;
    }
    void ForEachObject(const std::function<void(GameObject&)>& visit, bool includeInactive = true) const;

    // ---- systems ----
    template <class T, class... Args>
    T& AddSystem(Args&&... args) {
        auto s = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *s;
        systemsByType_[std::type_index(typeid(T))] = s.get();
        systemLookups_.clear();
        systems_.push_back(std::move(s));
        return ref;
    }
    template <class T>
    T* GetSystem() const {
        return static_cast<T*>(static_cast<WorldSystem*>(Lookup(systemLookups_, systemsByType_, typeid(T))));
    }

    // ---- long-lived game state ----
    // The one T of this World, made on first use (with the World when T takes one) and destroyed
    // with the World, after its scenes, in reverse order of creation.
    template <class T>
    T& Service() {
        if (T* found = FindService<T>()) return *found;
        std::unique_ptr<T> made;
        if constexpr (std::is_constructible_v<T, World&>)
            made = std::make_unique<T>(*this);
        else
            made = std::make_unique<T>();
        return InstallService<T>(std::move(made));
    }
    // The T made so far, or null: for code that must not make one (shutdown, optional links).
    template <class T>
    T* FindService() const {
        return static_cast<T*>(Lookup(serviceLookups_, servicesByType_, typeid(T)));
    }
    // Puts a ready-made T in place (the program installs its opened store; tests install fakes).
    // A T made earlier is destroyed first.
    template <class T>
    T& InstallService(std::unique_ptr<T> service) {
        DropService<T>();
        T& ref = *service;
        servicesByType_[std::type_index(typeid(T))] = service.get();
        serviceLookups_.clear();
        services_.push_back(std::make_unique<ServiceHolder<T>>(std::move(service)));
        return ref;
    }
    // Destroys the T of this World; the next Service<T>() makes a new one.
    template <class T>
    void DropService() {
        DropServiceAt(std::type_index(typeid(T)));
    }
    // Hands the T over and forgets it, or null (a test's next run of the program on the same store).
    template <class T>
    std::unique_ptr<T> TakeService() {
        auto it = servicesByType_.find(std::type_index(typeid(T)));
        if (it == servicesByType_.end()) return nullptr;
        std::unique_ptr<T> taken;
        for (auto& holder : services_)
            if (holder->get() == it->second) taken = std::move(static_cast<ServiceHolder<T>&>(*holder).value);
        DropServiceAt(std::type_index(typeid(T)));
        return taken;
    }
    // The persistent component of that name made so far, or null (makes none).
    template <class T>
    T* FindPersistentComponent(const std::string& name) const {
        auto it = persistentComponents_.find(name);
        T* found = it == persistentComponents_.end() ? nullptr : dynamic_cast<T*>(it->second.Get());
        return found && !found->gameObject().isDestroyed() ? found : nullptr;
    }
    // The one component T on a persistent object of that name, made on first use (and again if
    // that object was destroyed, even while its destruction waits for the end of the frame).
    template <class T>
    T& PersistentComponent(const std::string& name) {
        if (T* found = FindPersistentComponent<T>(name)) return *found;
        GameObject* object = FindPersistentRoot(name);
        if (!object) { object = &persistent_->CreateObject(name); }
        T* component = object->GetComponent<T>();
        if (!component) component = &object->AddComponent<T>();
        persistentComponents_[name] = component;
        return *component;
    }
    // The same two for a type whose one persistent object has a fixed name (a manager asked for many
    // times a frame): the one found last is kept per type, and the lookup by name is made again only
    // once it is gone or being destroyed, which is when the lookup's answer would change.
    template <class T>
    T* FindKnownPersistentComponent(const char* name) {
        Handle<T>& known = Service<KnownPersistent<T>>().component;
        if (T* c = known.Get(); c && !c->gameObject().isDestroyed()) return c;
        T* found = FindPersistentComponent<T>(name);
        known = found;
        return found;
    }
    template <class T>
    T& KnownPersistentComponent(const char* name) {
        Handle<T>& known = Service<KnownPersistent<T>>().component;
        if (T* c = known.Get(); c && !c->gameObject().isDestroyed()) return *c;
        T& found = PersistentComponent<T>(name);
        known = &found;
        return found;
    }

    // ---- app ----
    Random& random() { return random_; }
    // Development mode (--dev): development keys, panels and test scenes work only here.
    bool devMode() const { return devMode_; }
    void SetDevMode(bool on) { devMode_ = on; }
    void RequestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }
    void NotifyPause(bool paused);  // OnApplicationPause on every live component
    void NotifyQuit();              // OnApplicationQuit on every live component
    Event<bool> applicationPaused;
    Event<> applicationQuitting;

    // ---- used by components ----
    void RegisterLive(Component* c);
    void UnregisterLive(Component* c);
    void SetUpdateAsleep(Component* c, bool asleep);  // Component::SleepUpdate / WakeUpdate
    // A component's type turned out not to have one of its updates: the walks drop it at the end of
    // the frame (until then its base version may run again, which does nothing).
    void DropMissingUpdates() { liveDirty_ = missingUpdates_ = true; }
    size_t liveComponentCount() const { return liveCount_; }

private:
    template <class T>
    struct KnownPersistent {
        Handle<T> component;
    };

    struct ServiceHolderBase {
        virtual ~ServiceHolderBase() = default;
        virtual const void* get() const = 0;
    };
    template <class T>
    struct ServiceHolder : ServiceHolderBase {
        explicit ServiceHolder(std::unique_ptr<T> v) : value(std::move(v)) {}
        const void* get() const override { return value.get(); }
        std::unique_ptr<T> value;
    };
    void DropServiceAt(std::type_index type);
    void DestroyServices();
    GameObject* FindPersistentRoot(const std::string& name) const;

    struct PendingLoad {
        std::string name;
        LoadSceneMode mode;
        bool unload = false;
    };
    void ProcessSceneLoads();
    void BuildScene(const std::string& name, LoadSceneMode mode);
    void RunPendingStarts();
    void SweepDestroyed();
    void CompactLive();
    // The live components that still have a fixed update, an update or a late update: one that
    // turns out not to have it (the base version ran) leaves that list at the end of the frame.
    enum Phase { kFixedUpdate, kUpdate, kLateUpdate, kPhases };
    static bool Skips(const Component& c, Phase phase);
    // A place in a walk holds the function the component's update is, found when it came alive, so
    // the walk calls it without reading the component or its type first: the component is first
    // touched inside its own update.
    using UpdateCall = void (*)(Component*);
    struct WalkEntry {
        Component* component;  // null once it left; the lowest bit is set while asleep
        UpdateCall call;
    };
    static UpdateCall UpdateCallOf(Component* c, Phase phase);
    // An asleep component's entry in the update list is its address with the lowest bit set, so the
    // walk passes it without reading the component (they are aligned far coarser than that).
    static Component* AsleepEntry(Component* c) {
        return reinterpret_cast<Component*>(reinterpret_cast<uintptr_t>(c) | 1u);
    }
    static bool IsAsleep(const Component* entry) { return reinterpret_cast<uintptr_t>(entry) & 1u; }
    static Component* ComponentOf(Component* entry) {
        return reinterpret_cast<Component*>(reinterpret_cast<uintptr_t>(entry) & ~uintptr_t(1));
    }
    void Walk(Phase phase);
    template <class F>
    void ForEachLive(F&& f);

    FrameClock clock_;
    RoutineScheduler routines_;
    Random random_;
    bool devMode_ = false;
    std::unique_ptr<Scene> persistent_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    std::string activeScene_;
    std::map<std::string, SceneBuilder> sceneBuilders_;
    std::map<std::string, TemplateBuilder> templates_;
    std::vector<PendingLoad> pendingLoads_;
    std::vector<Component*> live_;
    std::vector<WalkEntry> liveIn_[kPhases];
    size_t liveCount_ = 0;
    bool liveDirty_ = false;
    bool missingUpdates_ = false;
    std::vector<Handle<Component>> pendingStart_;
    std::vector<Handle<GameObject>> pendingDestroyObjects_;
    std::vector<Handle<Component>> pendingDestroyComponents_;
    std::vector<std::unique_ptr<WorldSystem>> systems_;
    std::map<std::type_index, WorldSystem*> systemsByType_;
    std::vector<std::unique_ptr<ServiceHolderBase>> services_;
    std::map<std::type_index, void*> servicesByType_;
    // Answers of the two maps (misses too) by the address of the type's info, so the lookups made
    // every frame compare pointers instead of type names; cleared whenever a map changes.
    using Lookups = std::vector<std::pair<const std::type_info*, void*>>;
    mutable Lookups systemLookups_, serviceLookups_;
    template <class V>
    static void* Lookup(Lookups& known, const std::map<std::type_index, V*>& map,
                        const std::type_info& type) {
        for (const auto& [t, found] : known)
            if (t == &type) return found;
        auto it = map.find(std::type_index(type));
        void* found = it == map.end() ? nullptr : static_cast<void*>(it->second);
        known.emplace_back(&type, found);
        return found;
    }
    std::map<std::string, Handle<Component>> persistentComponents_;
    bool quitRequested_ = false;
    World* previousCurrent_ = nullptr;
    double fixedAccumulator_ = 0;
};

}  // namespace engine
