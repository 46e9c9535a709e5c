#pragma once
// Timed information pop-ups of the development tools ("Canvas Debug 2", over the dialogs): a short
// text shown for a number of seconds of game time, one at a time; a pop-up shown while another is
// up waits and comes up when that one has gone. Taps go through to the game. Like the dialogs, the
// canvas belongs to the current scene and is made again on its next use after a scene load.
#include <map>
#include <string>

#include "engine/core/handle.h"
#include "engine/object/component.h"
#include "engine/time/routine.h"
#include "services/dev/debug/dialog_queue.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace dev {

class PopUpWindow : public engine::Component {
public:
    static constexpr const char* kCanvasName = "Canvas Debug 2";
    static constexpr int kSortingOrder = 1100;

    static PopUpWindow& Instance(engine::World& world);

    // Shows the text for `seconds`, or queues it; its id.
    int Show(const std::string& text, float seconds);
    const DialogQueue& queue() const { return queue_; }
    // The text shown now, or "".
    std::string ActiveText() const;

    void Awake() override;

private:
    struct PopUp {
        engine::Handle<engine::GameObject> object;
        std::string text;
        float seconds = 0;
    };
    void OnForce(int id, bool on);
    engine::Routine HideAfter(int id, float seconds);
    std::map<int, PopUp> popUps_;
    DialogQueue queue_;
    engine::Handle<engine::GameObject> panel_;
};

}  // namespace dev
