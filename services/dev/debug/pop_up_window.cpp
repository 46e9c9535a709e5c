/*
 * Shows short texts one at a time through a DialogQueue and removes each after its time is up.
 * Show makes a hidden box and queues it; when its turn comes the queue calls OnForce, which
 * reveals the box and starts a routine that later hides it, drops its entry and destroys its
 * object. Awake must come first, as it makes the parent panel and sets the queue's callback.
 */
#include "services/dev/debug/pop_up_window.h"

#include "engine/object/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "services/ui/ui_build.h"

namespace dev {

PopUpWindow& PopUpWindow::Instance(engine::World& world) {
    for (auto* p : world.FindObjectsOfType<PopUpWindow>(true))
        if (!p->gameObject().isDestroyed()) return *p;
    engine::GameObject& canvas = service_ui::MakeCanvas(world.activeScene(), kCanvasName, kSortingOrder);
    return canvas.AddComponent<PopUpWindow>();
}

void PopUpWindow::Awake() {
    engine::RectTransform& panel = service_ui::MakeStretch(gameObject(), "Panel");
    panel.gameObject().SetActive(false);
    panel_ = &panel.gameObject();
    queue_.onForce = [this](int id, bool on) { OnForce(id, on); };
}

int PopUpWindow::Show(const std::string& text, float seconds) {
    int id = queue_.Create();
    PopUp& p = popUps_[id];
    p.text = text;
    p.seconds = seconds;
    // Without a panel the pop-up has no box, yet it is still queued and timed.
    if (engine::GameObject* panel = panel_.Get()) {
        engine::Image& box =
            service_ui::MakeImage(*panel, "QuestionDialog", "ui/panel_dark", {0, -360}, {1100, 160}, true);
        service_ui::MakeText(box.gameObject(), "QuestionText", text, {0, 0}, {1020, 120}, 44, false,
                             service_ui::kCream, engine::TextAnchor::MiddleCenter, false);
        box.gameObject().SetActive(false);
        p.object = &box.gameObject();
    }
    // Comes last, because the queue may call OnForce straight away and that reads the object and
    // the seconds stored above.
    queue_.Show(id, true);
    return id;
}

void PopUpWindow::OnForce(int id, bool on) {
    if (engine::GameObject* panel = panel_.Get()) panel->SetActive(on);
    for (auto& [key, p] : popUps_)
        if (engine::GameObject* o = p.object.Get()) o->SetActive(false);
    auto it = popUps_.find(id);
    if (it == popUps_.end()) return;
    if (engine::GameObject* o = it->second.object.Get()) o->SetActive(on);
    // Time runs from the moment the pop-up comes up, not from the call to Show: of two 3 second
    // pop-ups asked for together, the second still gets its full 3 seconds.
    if (on) StartRoutine(HideAfter(id, it->second.seconds));
}

engine::Routine PopUpWindow::HideAfter(int id, float seconds) {
    co_await engine::WaitSeconds(seconds);
    // The object is looked up before the entry that holds its handle is erased, and destroyed only
    // once the queue has moved on.
    engine::GameObject* shown = nullptr;
    if (auto it = popUps_.find(id); it != popUps_.end()) shown = it->second.object.Get();
    queue_.Show(id, false);
    queue_.Destroy(id);
    popUps_.erase(id);
    if (shown) world().Destroy(shown);
}

std::string PopUpWindow::ActiveText() const {
    auto it = popUps_.find(queue_.active());
    return it == popUps_.end() ? std::string() : it->second.text;
}

}  // namespace dev
