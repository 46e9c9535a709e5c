/*
 * Keeps object copies in lists by name and hands out the inactive ones. LoadObject makes copies
 * and files them through Keep, GetObject picks a free one or grows the list, and spawnAtPoint
 * places and activates it. Nothing but the active flag marks a copy as taken, so a caller of
 * GetObject has to activate the copy before asking for the next, or it gets the same one again.
 */
#include "race/pools/pool_base.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"

using engine::GameObject;
using engine::Handle;

void PoolBase::CreatePool(GameObject* go) {
    poolObject = go;
    objects.clear();
}

void PoolBase::Add(const std::string& objectName, int count) {
    if (!poolObject) return;
    GameObject& holder = poolObject->CreateChild("_" + objectName);
    // A missing template is logged for each copy asked for: a count of 15 gives 15 errors and
    // leaves an empty holder.
    for (int i = 0; i < count; ++i) LoadObject(objectName, &holder);
}

void PoolBase::Add(const GameObject& instance, int count) {
    if (!poolObject) return;
    GameObject& holder = poolObject->CreateChild("_" + instance.name());
    for (int i = 0; i < count; ++i) LoadObject(&instance, &holder);
}

GameObject* PoolBase::Keep(GameObject* copy, const std::string& name) {
    if (!copy) return nullptr;
    // The copy's name is also its key in the map, which lets GetObject find the right list from an
    // object alone.
    copy->SetName(name);
    objects[name].push_back(copy);
    copy->SetActive(false);
    return copy;
}

GameObject* PoolBase::LoadObject(const std::string& name, GameObject* parent) {
    engine::World& w = world();
    if (name.empty() || !w.HasTemplate(name)) {
        engine::Log::Error("Error loading " + name);
        return nullptr;
    }
    return Keep(w.Instantiate(name, parent), name);
}

GameObject* PoolBase::LoadObject(const GameObject* templ, GameObject* parent) {
    if (!templ) return nullptr;
    return Keep(world().Clone(*templ, parent), templ->name());
}

// Returns the first inactive copy in list order, while first remembers the earliest live one as a
// model for growth. With two copies, both busy, a third is cloned and stays in the list for good.
// A name that was never added gives null, even if a template of that name exists.
GameObject* PoolBase::GetObject(const std::string& name) {
    if (name.empty()) return nullptr;
    auto it = objects.find(name);
    if (it == objects.end()) return nullptr;
    ObjectList& list = it->second;
    GameObject* first = nullptr;
    for (const auto& h : list) {
        GameObject* o = h.Get();
        if (!o || o->isDestroyed()) continue;
        if (!first) first = o;
        if (!o->activeSelf()) return o;
    }
    // Every copy is busy: one more, made like the first one and under the same parent. When every
    // copy is gone, the template itself serves.
    GameObject* copy = nullptr;
    if (first) {
        copy = world().Clone(*first, first->parent());
    } else if (world().HasTemplate(name)) {
        copy = world().Instantiate(name, poolObject.Get());
    }
    if (!copy) return nullptr;
    copy->SetName(name);
    // The model was busy and therefore active. Switching the clone off hands it over in the same
    // state as a free copy from the list.
    copy->SetActive(false);
    list.push_back(copy);
    return copy;
}

GameObject* PoolBase::GetObject(const GameObject* go) { return go ? GetObject(go->name()) : nullptr; }

PoolBase::ObjectList* PoolBase::allObjectsWithName(const std::string& name) {
    auto it = objects.find(name);
    return it == objects.end() ? nullptr : &it->second;
}

GameObject* PoolBase::spawnAtPoint(const std::string& name, engine::Vec3 position) {
    return spawnAtPoint(GetObject(name), position);
}

GameObject* PoolBase::spawnAtPoint(GameObject* obj, engine::Vec3 position) {
    if (!obj) return nullptr;
    // Placed before it is activated, because code that runs on enabling may read the position, as
    // HelicopterScript::OnEnable does.
    obj->transform().SetPosition(position);
    obj->SetActive(true);
    return obj;
}

GameObject* PoolBase::spawnAtPoint(const std::string& name, GameObject* followed) {
    return spawnAtPoint(GetObject(name), followed);
}

GameObject* PoolBase::spawnAtPoint(GameObject* obj, GameObject* followed) {
    if (!obj) return nullptr;
    if (followed) obj->transform().SetPosition(followed->transform().position());
    obj->SetActive(true);
    // Started after the activation, since the routine ends at once on an inactive copy. With no
    // followed object, its first pass switches the copy off.
    StartRoutine(duplicatePosition(obj, followed));
    return obj;
}

// Takes handles because either object may be gone by the next frame. It ends on a pass that finds
// the copy gone or inactive, whoever switched it off.
engine::Routine PoolBase::duplicatePosition(Handle<GameObject> spawned, Handle<GameObject> followed) {
    while (true) {
        GameObject* s = spawned.Get();
        if (!s || !s->activeSelf()) co_return;
        GameObject* f = followed.Get();
        if (f) s->transform().SetPosition(f->transform().position());
        // A followed object that went away counts as switched off.
        if (!f || !f->activeInHierarchy()) s->SetActive(false);
        co_await engine::WaitFrame();
    }
}

// Appends without clearing poolList, so it is meant to run once per pool; Init's flag sees to
// that.
void PoolBase::CopyToSerializedList() {
    for (const auto& [name, list] : objects) poolList.push_back({name, list});
}

void PoolBase::ReadFromSerializedList() {
    objects.clear();
    for (const auto& p : poolList) {
        // Entries that share a Name are joined: two of them with 3 and 2 copies give one list of
        // 5.
        ObjectList& list = objects[p.Name];
        list.insert(list.end(), p.Objects.begin(), p.Objects.end());
    }
}

void PoolBase::Stop() {
    for (auto& [name, list] : objects)
        for (const auto& h : list)
            if (GameObject* o = h.Get()) o->SetActive(false);
}
