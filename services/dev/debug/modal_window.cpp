/*
 * Builds question dialogs under one shared shade and leaves the choice of which one is visible to
 * a DialogQueue. Showing or hiding a dialog goes to the queue, which calls back into OnForce, and
 * that is where game objects are switched on and off. The queue, the dialog map and the scene
 * objects are tied together by the dialog's id. Awake has to run before the first dialog is made,
 * since it creates the shade the dialogs hang from and connects the queue's callback.
 */
#include "services/dev/debug/modal_window.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/object/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "services/ui/ui_build.h"

namespace dev {
namespace {
constexpr float kDialogWidth = 1500;
constexpr float kCellWidth = 330, kCellHeight = 104, kGap = 18;
constexpr float kTitleHeight = 130, kMargin = 40;
}  // namespace

// Passes over canvases already marked as destroyed, so Instance makes a new one instead of handing
// out one that is on its way out.
ModalWindow* ModalWindow::Find(engine::World& world) {
    for (auto* m : world.FindObjectsOfType<ModalWindow>(true))
        if (!m->gameObject().isDestroyed()) return m;
    return nullptr;
}

ModalWindow& ModalWindow::Instance(engine::World& world) {
    if (ModalWindow* found = Find(world)) return *found;
    engine::GameObject& canvas = service_ui::MakeCanvas(world.activeScene(), kCanvasName, kSortingOrder);
    return canvas.AddComponent<ModalWindow>();
}

void ModalWindow::Awake() {
    engine::Image& shade = service_ui::MakeShade(gameObject(), "Panel", {0, 0, 0, 0.5f});
    auto& click = shade.gameObject().AddComponent<engine::Button>();
    click.SetTargetGraphic(&shade);
    // The shade is a button only to catch taps; without a transition it keeps its colour when
    // pressed.
    click.transition = engine::Selectable::Transition::None;
    click.onClick.AddListener(this, [this] { BackgroundClick(); });
    shade.gameObject().SetActive(false);
    panel_ = &shade.gameObject();
    // Until this is set the queue has no way to switch the dialogs' objects.
    queue_.onForce = [this](int id, bool on) { OnForce(id, on); };
}

int ModalWindow::Show(const std::string& question, const std::vector<ButtonInfo>& buttons) {
    int id = queue_.Create();
    // A reference into a std::map stays valid when other dialogs are added, so d can be used to
    // the end of the method.
    Dialog& d = dialogs_[id];
    d.question = question;
    engine::GameObject* panel = panel_.Get();
    // The id is returned even without a panel; its entry then holds the question but no object or
    // buttons.
    if (!panel) {
        engine::Log::Error("The instance of canvas is null.");
        return id;
    }
    engine::Image& box =
        service_ui::MakeImage(*panel, "QuestionDialog", "ui/panel", {0, 0}, {kDialogWidth, 400}, true);
    box.raycastTarget = true;  // taps on the dialog don't reach the shade
    service_ui::MakeText(box.gameObject(), "QuestionText", question, {0, 0}, {kDialogWidth - 80, 90}, 56,
                         true, service_ui::kInk, engine::TextAnchor::MiddleCenter, false);
    engine::RectTransform& grid =
        service_ui::MakeRect(box.gameObject(), "ButtonPanel", {0, 0}, {kDialogWidth, 100});
    for (const ButtonInfo& info : buttons) {
        engine::Button& b = service_ui::MakeButton(grid.gameObject(), info.name, "ui/button_blue", info.name,
                                                   {0, 0}, {kCellWidth, kCellHeight}, 34);
        auto action = info.onClick;
        // The listener holds the id and its own copy of the action, not a reference to the Dialog,
        // whose entry may be erased meanwhile. If the action destroys this dialog, the Show after
        // it finds no such id and does nothing.
        b.onClick.AddListener(this, [this, id, action] {
            if (action) action();
            Show(id, false);
        });
        d.buttons.emplace_back(info.name, &b);
        // When two buttons share an id, such as the default -1, the later one takes the entry and
        // EnableButtons reaches only that one.
        d.byId[info.id] = &b;
    }
    d.background = {[this, id] { Show(id, false); }};
    d.object = &box.gameObject();
    Layout(d);
    // Hidden first and then requested, so a dialog that has to wait its turn stays out of sight
    // until OnForce switches it on.
    box.gameObject().SetActive(false);
    Show(id, true);
    return id;
}

// Sizes the box to its buttons and places them row by row from the top left. Six buttons in 4
// columns make 2 rows: the grid is 2 * 104 + 18 = 226 high, the box 130 + 226 + 80 = 436 high and
// 4 * 330 + 3 * 18 + 80 = 1454 wide. The first button's centre is then at x -687 + 165 = -522, y
// 48 - 52 = -4.
void ModalWindow::Layout(Dialog& d) {
    engine::GameObject* box = d.object.Get();
    if (!box) return;
    int n = static_cast<int>(d.buttons.size());
    // Fewer buttons than columns narrow the grid to the buttons there are; with no buttons cols is
    // still 1, which keeps the division below valid and gives 0 rows.
    int cols = std::max(1, std::min(d.columns, std::max(n, 1)));
    int rows = (n + cols - 1) / cols;
    float gridH = rows * kCellHeight + std::max(0, rows - 1) * kGap;
    float height = kTitleHeight + gridH + 2 * kMargin;
    float width = std::max(900.0f, cols * kCellWidth + (cols - 1) * kGap + 2 * kMargin);
    if (auto* rt = box->GetComponent<engine::RectTransform>()) rt->SetSizeDelta({width, height});
    if (auto* title = box->Find("QuestionText"))
        if (auto* rt = title->GetComponent<engine::RectTransform>()) {
            rt->SetAnchoredPosition({0, height / 2 - kMargin - kTitleHeight / 2 + 20});
            rt->SetSizeDelta({width - 80, 90});
        }
    float top = height / 2 - kMargin - kTitleHeight;
    float left = -(cols * kCellWidth + (cols - 1) * kGap) / 2;
    for (int i = 0; i < n; ++i) {
        engine::Button* b = d.buttons[i].second.Get();
        // A button that is gone leaves its cell empty, as i still counts it.
        if (!b) continue;
        int r = i / cols, c = i % cols;
        if (auto* rt = b->gameObject().GetComponent<engine::RectTransform>())
            rt->SetAnchoredPosition({left + c * (kCellWidth + kGap) + kCellWidth / 2,
                                     top - r * (kCellHeight + kGap) - kCellHeight / 2});
    }
}

void ModalWindow::Show(int id, bool on) {
    if (!HasWindow(id)) return;
    queue_.Show(id, on);
}

// Switches every dialog off before touching the one asked for, so at most one is visible whatever
// was shown before. An unknown id is logged only when it should be shown; hiding one that has no
// object is quiet.
void ModalWindow::OnForce(int id, bool on) {
    if (engine::GameObject* panel = panel_.Get()) panel->SetActive(on);
    for (auto& [key, d] : dialogs_)
        if (engine::GameObject* o = d.object.Get()) o->SetActive(false);
    auto it = dialogs_.find(id);
    if (it == dialogs_.end() || !it->second.object.Get()) {
        if (on) engine::Log::Error("Can't find dialog with id: " + std::to_string(id));
        return;
    }
    it->second.object->SetActive(on);
}

void ModalWindow::BackgroundClick() {
    auto it = dialogs_.find(queue_.active());
    if (it == dialogs_.end()) return;
    // Runs a copy, because an action may replace this list through SetBackgroundClick or erase the
    // whole dialog while the loop is going.
    auto actions = it->second.background;
    for (auto& a : actions)
        if (a) a();
}

void ModalWindow::SetDialogLinesCount(int id, int count) {
    auto it = dialogs_.find(id);
    if (it == dialogs_.end()) return;
    // A count of 0 becomes 1 and 12 becomes 9; the dialog is laid out again at once, even while it
    // is open.
    it->second.columns = std::clamp(count, 1, 9);
    Layout(it->second);
}

void ModalWindow::SetBackgroundClick(int id, std::vector<std::function<void()>> actions) {
    auto it = dialogs_.find(id);
    if (it != dialogs_.end()) it->second.background = std::move(actions);
}

// Ids the dialog doesn't have, and buttons that are gone, are passed over; the rest are still
// switched.
void ModalWindow::EnableButtons(int id, bool on, const std::vector<int>& buttonIds) {
    auto it = dialogs_.find(id);
    if (it == dialogs_.end()) return;
    for (int b : buttonIds) {
        auto found = it->second.byId.find(b);
        if (found != it->second.byId.end() && found->second.Get()) found->second->SetInteractable(on);
    }
}

bool ModalWindow::DestroyDialog(int id) {
    auto it = dialogs_.find(id);
    if (it == dialogs_.end()) {
        engine::Log::Warning("Can't find dialog ID: " + std::to_string(id));
        return false;
    }
    // The queue lets go of the id while the entry and its object still exist, so an OnForce call
    // made from here can still find them.
    queue_.Destroy(id);
    if (engine::GameObject* o = it->second.object.Get()) world().Destroy(o);
    dialogs_.erase(id);
    return true;
}

void ModalWindow::DestroyAll() {
    queue_.DestroyAll();
    for (auto& [id, d] : dialogs_)
        if (engine::GameObject* o = d.object.Get()) world().Destroy(o);
    dialogs_.clear();
}

std::string ModalWindow::ActiveQuestion() const {
    auto it = dialogs_.find(queue_.active());
    return it == dialogs_.end() ? std::string() : it->second.question;
}

// Looks through the buttons in the order they were given, so the first of two equal labels wins.
engine::Button* ModalWindow::FindButton(int id, const std::string& label) const {
    auto it = dialogs_.find(id);
    if (it == dialogs_.end()) return nullptr;
    for (auto& [name, b] : it->second.buttons)
        if (name == label) return b.Get();
    return nullptr;
}

engine::GameObject* ModalWindow::DialogObject(int id) const {
    auto it = dialogs_.find(id);
    return it == dialogs_.end() ? nullptr : it->second.object.Get();
}

bool ModalWindow::PressActive(const std::string& label) {
    engine::Button* b = FindButton(queue_.active(), label);
    if (!b) return false;
    // Goes through the button's own press, so its listener runs the action and then hides the
    // dialog, as with a tap.
    b->Press();
    return true;
}

}  // namespace dev
