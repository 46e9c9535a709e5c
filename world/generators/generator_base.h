#pragma once
// The pooled spawner behind each of the level generator's seven generators. The level generator
// hands it the records of every placed pattern (AddObjects); they wait until the records of the
// patterns before them have all been shown, then join the spawn queue as a whole. Every frame the
// generator recycles the objects that have fallen behind a window around the camera's view (or
// were switched off by game logic) and shows the records that have come into it.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/log.h"
#include "engine/object/component.h"
#include "engine/object/game_object.h"
#include "engine/render/camera.h"
#include "world/generators/record_sink.h"

// The pooled object showing one record.
struct IANode {
    engine::Handle<engine::GameObject> gameObject;
};

namespace generator_detail {
template <class Node>
std::string RecordName(const Node& node) {
    if constexpr (requires { node.name; })
        return node.name;
    else if constexpr (requires { node.prefabName; })
        return node.prefabName;
    else
        return {};
}
}  // namespace generator_detail

template <class XmlNode, class GoNode>
class GeneratorBase : public engine::Component, public IRecordSink<XmlNode> {
public:
    std::vector<XmlNode> needToAddNodes;  // handed over, waiting for the queue to empty
    std::vector<XmlNode> rStack;          // spawn queue; the leftmost record is at the back (top)
    std::vector<GoNode> stackNodes;       // free pooled objects, switched off
    std::vector<GoNode> activeNodes;      // shown, in spawn order
    std::string instanceObject;           // template the pool is filled from
    engine::Handle<engine::Camera> followCamera;
    engine::Handle<engine::GameObject> parentTransform;
    float distance = 0;  // how far the window reaches beyond each side of the view

    // Stores the settings and fills the pool (each generator supplies the filling).
    virtual void Init(engine::GameObject* parent, const std::string& instance, engine::Camera* camera,
                      float dist, int stackLength) {
        parentTransform = parent;
        instanceObject = instance;
        followCamera = camera;
        distance = dist;
        for (int i = 0; i < stackLength; ++i)
            if (auto node = MakeCopy()) stackNodes.push_back(std::move(*node));
    }

    void Update() override { Step(); }
    void LateUpdate() override { Queue(); }

    // Appends the records, in order, to the waiting list.
    void AddObjects(const std::vector<XmlNode>& list) override {
        needToAddNodes.insert(needToAddNodes.end(), list.begin(), list.end());
    }

    void DropFrom(float from) override {
        auto beyond = [from](const XmlNode& r) { return r.Position().x >= from; };
        std::erase_if(needToAddNodes, beyond);
        std::erase_if(rStack, beyond);
        for (size_t i = 0; i < activeNodes.size();) {
            const XmlNode* record = RecordOf(activeNodes[i]);
            if (record && beyond(*record))
                RemoveObject(i);
            else
                ++i;
        }
    }

    // Drops every shown object and queues `list` instead.
    virtual void Restart(const std::vector<XmlNode>& list) {
        rStack.clear();
        while (!activeNodes.empty()) RemoveObject(0);
        for (auto it = list.rbegin(); it != list.rend(); ++it) rStack.push_back(*it);
    }

    // Switches the object at `index` of activeNodes off, takes it out and returns it to the pool.
    virtual void RemoveObject(size_t index) {
        GoNode node = std::move(activeNodes[index]);
        activeNodes.erase(activeNodes.begin() + static_cast<std::ptrdiff_t>(index));
        if (auto* o = node.gameObject.Get()) o->SetActive(false);
        stackNodes.push_back(std::move(node));
    }
    // Like RemoveObject, and the record goes back on top of the spawn queue.
    virtual void PushToRight(size_t index) {
        if (auto record = RecordOf(activeNodes[index])) rStack.push_back(*record);
        RemoveObject(index);
    }

    // The window's edges in world x, from the camera's position and half view width.
    float leftActivationPoint() const { return CameraX() - (HalfViewWidth() + distance); }
    float rightActivationPoint() const { return CameraX() + (HalfViewWidth() + distance); }

    // The per-frame windowing: recycle, then spawn.
    virtual void Step() {
        const float left = leftActivationPoint();
        Recycle([&](const GoNode& node) {
            return node.gameObject->activeSelf() == false || node.gameObject->transform().position().x < left;
        });
        const float right = rightActivationPoint();
        SpawnWhile([&](float x) { return x < right; });
    }

    // The late step: once the queue is empty, the waiting records join it, the first on top.
    void Queue() {
        if (!rStack.empty()) return;
        for (auto it = needToAddNodes.rbegin(); it != needToAddNodes.rend(); ++it)
            rStack.push_back(std::move(*it));
        needToAddNodes.clear();
    }

protected:
    // A free pooled object: the top of the pool, or one more copy when it is empty.
    virtual std::optional<GoNode> GetFreeObject() {
        if (stackNodes.empty()) {
            OnPoolEmpty();
            auto node = MakeCopy();
            if (!node) return std::nullopt;
            stackNodes.push_back(std::move(*node));
        }
        GoNode node = std::move(stackNodes.back());
        stackNodes.pop_back();
        if (!node.gameObject.Alive()) {
            engine::Log::Error("A pooled " + instanceObject + " was destroyed; a new one takes its place");
            auto fresh = MakeCopy();
            if (!fresh) return std::nullopt;
            return fresh;
        }
        return node;
    }
    // Shows one record with a free pooled object; nothing when it can't be shown.
    virtual std::optional<GoNode> SpawnNode(const XmlNode& record) = 0;
    // Called by SpawnNode before returning nothing for a record it leaves out on purpose: the
    // record is dropped and spawning goes on.
    void DropRecord() { dropped_ = true; }
    // One more switched-off copy of the template under the generator's object.
    virtual std::optional<GoNode> MakeCopy() = 0;
    virtual void OnPoolEmpty() {}
    // The record a shown object displays, for PushToRight.
    virtual const XmlNode* RecordOf(const GoNode&) const { return nullptr; }

    template <class Pred>
    void Recycle(Pred shouldRecycle) {
        for (size_t i = 0; i < activeNodes.size();) {
            if (!activeNodes[i].gameObject.Alive()) {
                // Something destroyed a pooled object: forget it; the pool makes another when needed.
                engine::Log::Error("Pattern Object Node is null \t" + instanceObject);
                activeNodes.erase(activeNodes.begin() + static_cast<long>(i));
                continue;
            }
            if (shouldRecycle(activeNodes[i]))
                RemoveObject(i);
            else
                ++i;
        }
    }
    template <class Pred>
    void SpawnWhile(Pred inWindow) {
        while (!rStack.empty() && inWindow(rStack.back().Position().x)) {
            XmlNode record = std::move(rStack.back());
            rStack.pop_back();
            dropped_ = false;
            auto node = SpawnNode(record);
            if (!node && dropped_) continue;  // the generator left it out on purpose (logged)
            if (!node) {
                engine::Log::Error("Null Node ->> " + generator_detail::RecordName(record));
                return;
            }
            activeNodes.push_back(std::move(*node));
        }
    }

private:
    bool dropped_ = false;
    float CameraX() const {
        auto* cam = followCamera.Get();
        return cam ? cam->transform().position().x : 0.0f;
    }
    float HalfViewWidth() const {
        auto* cam = followCamera.Get();
        return cam ? cam->aspect() * cam->orthographicSize : 0.0f;
    }
};
