#pragma once
// The development dialogs ("Canvas Debug", an object of the current scene drawn over everything):
// a question with a grid of buttons over a half-dark shade. A button runs its action and then
// hides its dialog; a tap on the shade runs the dialog's background actions (by default: hide).
// Dialogs show one at a time in the order of DialogQueue. After a scene load the canvas is made
// again on its next use, with no dialogs.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/object/component.h"
#include "services/dev/debug/dialog_queue.h"

namespace engine {
class Button;
class GameObject;
class World;
}  // namespace engine

namespace dev {

struct ButtonInfo {
    std::string name;
    std::function<void()> onClick;
    int id = -1;
};

class ModalWindow : public engine::Component {
public:
    static constexpr const char* kCanvasName = "Canvas Debug";
    static constexpr int kSortingOrder = 1000;

    // The current scene's dialog canvas, made when it has none.
    static ModalWindow& Instance(engine::World& world);
    static ModalWindow* Find(engine::World& world);

    // A new dialog, shown at once or queued behind the open one; its id.
    int Show(const std::string& question, const std::vector<ButtonInfo>& buttons);
    void Show(int id, bool on);
    bool HasWindow(int id) const { return dialogs_.count(id) > 0; }
    // Buttons per row, 1..9.
    void SetDialogLinesCount(int id, int count);
    void SetBackgroundClick(int id, std::vector<std::function<void()>> actions);
    void EnableButtons(int id, bool on, const std::vector<int>& buttonIds);
    // False, with a log line, for an id it doesn't have.
    bool DestroyDialog(int id);
    void DestroyAll();

    const DialogQueue& queue() const { return queue_; }
    // The open dialog's question, or "" when none is open.
    std::string ActiveQuestion() const;
    // A button of a dialog by its label, or null.
    engine::Button* FindButton(int id, const std::string& label) const;
    engine::GameObject* DialogObject(int id) const;
    // Presses the open dialog's button with that label; false when there is none.
    bool PressActive(const std::string& label);

    void Awake() override;

private:
    struct Dialog {
        engine::Handle<engine::GameObject> object;
        std::string question;
        std::vector<std::pair<std::string, engine::Handle<engine::Button>>> buttons;  // label, button
        std::map<int, engine::Handle<engine::Button>> byId;
        std::vector<std::function<void()>> background;
        int columns = 4;
    };
    void Layout(Dialog& dialog);
    void OnForce(int id, bool on);
    void BackgroundClick();

    std::map<int, Dialog> dialogs_;
    DialogQueue queue_;
    engine::Handle<engine::GameObject> panel_;
};

}  // namespace dev
