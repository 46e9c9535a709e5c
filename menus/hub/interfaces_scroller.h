#pragma once
// Keeps the index of the hub location shown, starts the moves the location buttons ask for,
// tells the menu while one runs, and lets the back layer follow the front layer.
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/object/component.h"

namespace engine {
class RectTransform;
}
class InterfacePointerScroll;

class InterfacesScroller : public engine::Component {
public:
    int currentIndex = -1;
    // A button-driven move between locations is running.
    static inline bool swipeIsInProcess = false;
    engine::Handle<engine::RectTransform> frontLayer;         // the moving content
    engine::Handle<engine::RectTransform> backCanvasStorage;  // follows the front layer
    int singleObjectLength = 1920;
    engine::Handle<InterfacePointerScroll> pointerScroll;

    void GoToScene(int index, bool comingBack);
    // Closes every open item description of the four locations and answers whether a move
    // between locations is running; every hub and shop button returns at once while it is.
    static bool ButtonClickIsBlocked();
    bool started() const { return started_; }

    void Awake() override;
    void Start() override;
    void LateUpdate() override;

private:
    engine::Routine StartUp();
    bool started_ = false;
    engine::Vec2 lastFront_{};
};
