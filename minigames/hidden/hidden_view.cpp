/*
 * Runs the hidden-object screen by turning calls from HiddenLogic into panel slides, item flights
 * and payouts, and by passing button clicks back to it. Enabling HiddenView resets whatever an
 * earlier round left behind, then hooks up the buttons and starts the logic. A found item goes
 * through CollectItem to a pooled flying copy, and the shared counter objectsAreComing tells how
 * many such flights are still open. At the end Payout walks the task slots one at a time, held
 * back by _somethingIsAnimating until each reward has landed. Waiting coroutines keep handles and
 * test them again after a wait, since objects can go away meanwhile.
 */
#include "minigames/hidden/hidden_view.h"

#include <cctype>
#include <cmath>
#include <cstdio>

#include "core/audio/audio.h"
#include "core/progress/progress.h"
#include "core/quit/quit_game.h"
#include "engine/object/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menus/interface_controllers_view.h"
#include "minigames/coins_animation.h"
#include "minigames/fortune/fortune_effect.h"
#include "minigames/menu_bus.h"

namespace {
void SetActive(const engine::Handle<engine::GameObject>& o, bool on) {
    if (engine::GameObject* g = o.Get()) g->SetActive(on);
}
// A dead handle counts as inactive, so callers can ask about panels that were not wired up.
bool Active(const engine::Handle<engine::GameObject>& o) {
    engine::GameObject* g = o.Get();
    return g && g->activeSelf();
}
void Slide(const engine::Handle<HiddenSlide>& s, bool show) {
    if (HiddenSlide* slide = s.Get()) slide->Show(show);
}
float Dt(engine::World& w) { return static_cast<float>(w.clock().deltaTime); }

struct Look {
    const char* type;
    const char* name;
    const char* description;
};
constexpr Look kLooks[] = {
    {"Sock", "SOCK", "A lost sock. Find enough of them to become the Master of the Socks!"},
    {"HatAmigo", "AMIGO'S HAT", "Amigo's hat! Find it and the Amigo suit is yours."},
    {"KeySilver", "SILVER KEY", "A silver key: it opens things in the shops."},
    {"KeyGold", "GOLDEN KEY", "A golden key: it opens the best things in the shops."},
    {"Magnet", "MAGNET BOOSTER", "A magnet booster for your next race."},
    {"Turbo", "TURBO BOOSTER", "A turbo booster for your next race."},
    {"Rockets", "TRIPLE ROCKETS", "Triple rockets for your next race."},
    {"Revive", "EXTRA LIFE", "An extra life: Bob gets back up once more."},
    {"Fuel", "FUEL CAN", "A can of fuel for your races."},
    {"Wallet", "WALLET", "A wallet with coins in it."},
    {"Pig", "PIGGY BANK", "A piggy bank full of coins."},
    {"Jar", "COIN JAR", "A jar of coins."},
};
// Matches the kind name exactly, case included. The result points into the static table, so it
// stays valid; an unknown kind gives null.
const Look* LookOf(const std::string& type) {
    for (const Look& l : kLooks)
        if (type == l.type) return &l;
    return nullptr;
}
}  // namespace

// ---- kinds ----

std::string HiddenKindLook::Sprite(const std::string& typeName) {
    std::string file;
    for (char c : typeName) {
        // Each capital after the first character starts a new word: "HatAmigo" becomes
        // "hidden/hat_amigo". The casts to unsigned char matter because the cctype functions are
        // undefined for negative char values.
        if (std::isupper(static_cast<unsigned char>(c)) && !file.empty()) file += '_';
        file += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return "hidden/" + file;
}
// An unknown kind gives an empty string rather than null, so the result can go straight into a
// text.
const char* HiddenKindLook::Name(const std::string& t) { return LookOf(t) ? LookOf(t)->name : ""; }
const char* HiddenKindLook::Description(const std::string& t) {
    return LookOf(t) ? LookOf(t)->description : "";
}

// ---- slides ----

void HiddenSlide::Awake() {
    // The rest place is taken only once. Taking it again while the bar is displaced would make the
    // displaced spot its new home.
    if (restKnown_) return;
    rest_ = transform().localPosition();
    restKnown_ = true;
}

// Places the bar for progress p, from 0 (hidden) to 1 (in place). It fetches the rest place itself
// if needed, because Snap can be called before Awake has run.
void HiddenSlide::Apply(float p) {
    p_ = p;
    if (!restKnown_) Awake();
    if (fade) {
        for (auto* g : gameObject().GetComponentsInChildren<engine::Graphic>(true)) {
            engine::Color c = g->color;
            // Replaces the alpha outright, so differing alphas among the child graphics are lost.
            // With fadeTo 0.8, a p of 0.5 gives 0.4.
            c.a = p * fadeTo;
            g->SetColor(c);
        }
        return;
    }
    // Smoothstep easing, slow at both ends. At p = 0.25, e is 0.15625, so a bar with the default
    // offset of 300 still stands about 253 units from its place.
    float e = p * p * (3 - 2 * p);
    transform().SetLocalPosition(rest_ + engine::Vec3(hiddenOffset.x, hiddenOffset.y, 0) * (1 - e));
}

// Only sets the direction; Update moves on from the current p_, so a bar turned round halfway
// doesn't jump. Showing switches the object on first so that it can be updated, while hiding
// leaves it on until the slide has ended.
void HiddenSlide::Show(bool show) {
    shown_ = show;
    playing_ = true;
    if (show) gameObject().SetActive(true);
}

// Jumps to an end state and cancels a running slide. p_ is set as well, so a later Show(true)
// after Snap(false) starts from the hidden place.
void HiddenSlide::Snap(bool show) {
    shown_ = show;
    playing_ = false;
    Apply(show ? 1.0f : 0.0f);
    gameObject().SetActive(show);
}

void HiddenSlide::Update() {
    if (!playing_) return;
    // A duration of zero or less finishes the slide in a single frame instead of dividing by zero.
    float step = seconds > 0 ? Dt(world()) / seconds : 1;
    float p = shown_ ? std::min(1.0f, p_ + step) : std::max(0.0f, p_ - step);
    Apply(p);
    // The exact float comparison works because the clamping above yields precisely 1 or 0 at the
    // end.
    if (p == (shown_ ? 1.0f : 0.0f)) {
        playing_ = false;
        if (!shown_) gameObject().SetActive(false);
    }
}

// ---- task slots ----

void HiddenTaskContainer::OnEnable() {
    SetActive(iconsPanel, true);
    SetActive(glowPanel, true);
    if (engine::Button* b = buttonDescription.Get())
        listener_ = b->onClick.AddListener(this, [this] { OnDescriptionClick(); });
}

void HiddenTaskContainer::OnDisable() {
    // Clears the whole button, including listeners added by other code. Without this, each new
    // enabling would stack another toggle on the same click.
    if (engine::Button* b = buttonDescription.Get()) b->onClick.RemoveAllListeners();
}

// Gives the slot a new kind and puts it back to "not found" with its description closed, so slots
// can be reused between rounds.
void HiddenTaskContainer::SetType(const std::string& type) {
    currentItem = type;
    if (engine::Image* i = icon.Get()) i->SetSprite(HiddenKindLook::Sprite(type));
    for (auto [text, words] : {std::pair{nameText.Get(), HiddenKindLook::Name(type)},
                               std::pair{descriptionText.Get(), HiddenKindLook::Description(type)}})
        if (text) {
            // The English words serve both as the text shown and as the localization key, so
            // changing a string in kLooks changes its key too.
            text->SetText(words);
            text->SetLocalizationKey(words);
        }
    SetActive(iconsPanel, true);
    SetActive(foundObject, false);
    SetActive(notFoundObject, true);
    CloseDescription();
}

void HiddenTaskContainer::SetCompleted() {
    SetActive(foundObject, true);
    SetActive(notFoundObject, false);
    CloseDescription();
}

// The slot has no separate flag: the visibility of notFoundObject is the state. Switching that
// object on or off elsewhere changes which tasks count as done and get paid.
bool HiddenTaskContainer::found() const { return !Active(notFoundObject); }

void HiddenTaskContainer::CloseDescription() { SetActive(descriptionPanel, false); }

void HiddenTaskContainer::OnDescriptionClick() {
    // Closes the panels of other kinds before toggling this one. The slot's own kind is left out,
    // or the toggle below would find its panel closed and open it again instead of closing it.
    if (HiddenView* v = view.Get()) v->HideAllDescriptionsExcept(currentItem);
    SetActive(descriptionPanel, !Active(descriptionPanel));
}

// ---- flying copies ----

void HiddenCollectedItemController::SetType(const std::string& type) {
    currentType = type;
    if (engine::Image* i = image.Get()) i->SetSprite(HiddenKindLook::Sprite(type));
}

// Arms the flight; Update then moves the copy. Until this is called isInited is false and the copy
// stays where it was put, which leaves time for its appearing animation.
void HiddenCollectedItemController::Init(engine::Vec3 from, engine::Vec3 to, const std::string& type,
                                         bool bezier) {
    SetType(type);
    start = from;
    end = to;
    _isBezier = bezier;
    timeCounter = 0;
    isInited = true;
}

void HiddenCollectedItemController::StartAnimation(bool show, bool reward) {
    FortuneEffect* a = _animationController.Get();
    if (!a) return;
    a->Play(show && reward ? "itm_collectIn" : show ? "show_item" : reward ? "itm_collectOut" : "hide_item");
}

// Works out the curve from a control point p1. For a slanted flight, p1 is pushed 300 units from
// the midpoint at right angles to the path, on its upper side.
engine::Vec3 HiddenCollectedItemController::FlightPoint(engine::Vec3 p0, engine::Vec3 p2, bool bezier,
                                                        float u) {
    constexpr float kBend = 300;
    engine::Vec3 mid = (p0 + p2) * 0.5f;
    engine::Vec3 p1 = mid;
    if (bezier) {
        float a = std::atan2(p2.y - p0.y, p2.x - p0.x) * 180 / 3.14159265f;
        float b = a;
        // Turns the direction by 90 degrees towards the upper half. From (0,0) to (400,400) the
        // angle is 45, so b is 135 and p1 is about (-12, 412); halfway along, the copy is near
        // (94, 306) instead of (200, 200).
        if ((a >= -90 && a < 0) || (a > 0 && a <= 90))
            b = a + 90;
        else if ((a > -180 && a < -90) || (a > 90 && a < 180))
            b = a - 90;
        float r = b * 3.14159265f / 180;
        p1 = mid + engine::Vec3(std::cos(r), std::sin(r), 0) * kBend;
    }
    float v = 1 - u;
    // With p1 left at the midpoint this formula reduces to p0 * v + p2 * u, a straight line at
    // even speed, so both kinds of flight share it.
    engine::Vec3 p = p0 * (v * v) + p1 * (2 * u * v) + p2 * (u * u);
    // Keeps the flight in the plane z = 0, whatever depth its end points have.
    p.z = 0;
    return p;
}

void HiddenCollectedItemController::Update() {
    if (!isInited) return;
    timeCounter += Dt(world());
    float u = totalTime > 0 ? timeCounter / totalTime : 1;
    // u is capped at 1 so that a long frame can't carry the copy past its target.
    transform().SetPosition(FlightPoint(start, end, _isBezier, std::min(u, 1.0f)));
    if (u < 1) return;
    // Must be cleared before the object is switched off: OnDisable takes an armed flight as cut
    // short and would lower objectsAreComing a second time.
    isInited = false;
    if (counts && objectsAreComing > 0) --objectsAreComing;
    gameObject().SetActive(false);
}

void HiddenCollectedItemController::OnDisable() {
    if (isInited && counts && objectsAreComing > 0) --objectsAreComing;  // cut short: nothing waits for it
    isInited = false;
}

void HiddenNotFound::StartAnimation() {
    if (FortuneEffect* a = _animationController.Get()) a->Play("show_unfound");
}

// A missing animation counts as finished, so loops that wait on this can end.
bool HiddenNotFound::IsPlaying() const {
    FortuneEffect* a = _animationController.Get();
    return a && a->IsPlaying();
}

// ---- the screen ----

void HiddenView::OnEnable() {
    InterfaceControllersView::MinigameIsOpened = true;
    SetActive(_sceneClearedObject, false);
    SetActive(_leaveGameWindow, false);
    if (HiddenFinishWindow* w = _hiddenFinishWindow.Get()) w->gameObject().SetActive(false);
    if (HiddenSlide* s = _rewardsWindowAnimation.Get()) s->Snap(false);
    if (HiddenSlide* s = _animResource.Get()) s->Snap(false);
    for (auto& m : minusTimeAnimations)
        if (m) m->gameObject().SetActive(false);
    // The markers of the items a timed-out game left unfound belong to that game.
    for (auto& m : _itemsNotFound)
        if (m) m->gameObject().SetActive(false);
    // The bars are first snapped to hidden so that the call below slides them in from outside. The
    // resource bar stays hidden until a later step asks for it.
    for (auto* s : {&_animTimer, &_animTasks, &_animCloseButton})
        if (HiddenSlide* slide = s->Get()) slide->Snap(false);
    PlayPanelsAnim(true, true, true, true, false);
    const auto& energy = Progress::gameEnergy();
    if (engine::Text* t = _coinsText.Get()) t->SetText(std::to_string(Progress::game().currency));
    if (engine::Text* t = _fuelText.Get()) {
        t->SetText(std::to_string(energy.energy));
        t->gameObject().SetActive(!energy.isInfinite);
    }
    SetActive(_infiniteFuel, energy.isInfinite);
    if (engine::Button* b = _refreshButton.Get()) b->gameObject().SetActive(world().devMode());
    HiddenLogic* logic = _hiddenLogic.Get();
    if (logic) logic->Init(this, _itemsContainer.Get());
    // The listeners capture a handle, not the pointer, so a click or quit request that arrives
    // after the logic is gone does nothing.
    engine::Handle<HiddenLogic> l = logic;
    // Ties a button to a HiddenLogic method given as a member pointer; a button that isn't set is
    // skipped.
    auto bind = [&](const engine::Handle<engine::Button>& button, void (HiddenLogic::*act)()) {
        if (engine::Button* b = button.Get())
            listeners_.push_back(b->onClick.AddListener(this, [l, act] {
                if (HiddenLogic* hl = l.Get()) (hl->*act)();
            }));
    };
    listeners_.clear();
    bind(_fakeInputButton, &HiddenLogic::OnBtnFakeClick);
    bind(_refreshButton, &HiddenLogic::OnRefreshClick);
    bind(_closeButton, &HiddenLogic::OnLeaveGameClick);
    bind(_buttonConfirmLeave, &HiddenLogic::OnLeaveGameConfirmed);
    bind(_buttonDeclineLeave, &HiddenLogic::OnDeclineLeaveClick);
    _somethingIsAnimating = false;
    quitToken_ = QuitGame::OnQuitAction.Add([l] {
        if (HiddenLogic* hl = l.Get()) hl->TryToQuit();
    });
}

void HiddenView::OnDisable() {
    for (auto* b :
         {&_fakeInputButton, &_refreshButton, &_closeButton, &_buttonConfirmLeave, &_buttonDeclineLeave})
        if (engine::Button* button = b->Get()) button->onClick.RemoveAllListeners();
    listeners_.clear();
    // Takes back the quit hook made in OnEnable; otherwise each reopening would add one more
    // TryToQuit call.
    QuitGame::OnQuitAction.Remove(quitToken_);
    InterfaceControllersView::MinigameIsOpened = false;
}

// Formats seconds as mm:ss: 75 gives "01:15" and 600 gives "10:00". Negative times show "00:00",
// because the remainder is raised to 0 and negative minutes are replaced by "00".
std::string HiddenView::TimerText(int t) {
    int minutes = t / 60;
    int seconds = std::max(0, t % 60);
    char buffer[32];
    std::string m = minutes < 0 ? "00" : (t < 600 ? "0" : "") + std::to_string(minutes);
    std::snprintf(buffer, sizeof buffer, "%s:%s%d", m.c_str(), seconds <= 9 ? "0" : "", seconds);
    return buffer;
}

void HiddenView::UpdateTimerText(int seconds, bool red) {
    // Kept for ShowMinusTimeAnim, which plays nothing once the clock has reached zero.
    _tmpTime = static_cast<float>(seconds);
    if (engine::Text* t = _timerText.Get()) {
        t->SetText(TimerText(seconds));
        t->SetColor(red ? engine::Color{1, 0.25f, 0.2f, 1} : engine::Color{1, 1, 1, 1});
    }
}

// The last four flags choose which bars move, and show gives them one common direction. Bars not
// chosen keep their state, so moving some in and others out takes two calls.
void HiddenView::PlayPanelsAnim(bool show, bool timer, bool tasks, bool close, bool resources) {
    if (timer) Slide(_animTimer, show);
    if (tasks) Slide(_animTasks, show);
    if (close) Slide(_animCloseButton, show);
    if (resources) Slide(_animResource, show);
}

void HiddenView::PlayRewardAnimation(bool show) { Slide(_rewardsWindowAnimation, show); }

// Switching the window on starts its countdown through its own OnEnable, while the clock, tasks
// and close button slide away.
void HiddenView::ShowFinishWindow() {
    if (HiddenFinishWindow* w = _hiddenFinishWindow.Get()) w->gameObject().SetActive(true);
    PlayRewardAnimation(true);
    PlayPanelsAnim(false, true, true, true, false);
}

void HiddenView::ShowLeaveGameWindow(bool show) {
    SetActive(_leaveGameWindow, show);
    PlayRewardAnimation(show);
    // The bars move opposite to the window: they leave when it opens and return when the player
    // declines.
    PlayPanelsAnim(!show, true, true, true, false);
}

void HiddenView::ShowSceneClearedMessage() {
    PlayPanelsAnim(false, true, false, true, false);
    PlayPanelsAnim(true, false, false, false, true);
    SetActive(_sceneClearedObject, true);
    PlayRewardAnimation(true);
}

void HiddenView::ShowTasksAndResources() {
    PlayPanelsAnim(false, false, false, true, false);
    PlayPanelsAnim(true, false, true, false, true);
}

void HiddenView::ShowResources() { PlayPanelsAnim(true, false, false, false, true); }

void HiddenView::HideFinalPanel() {
    SetActive(_sceneClearedObject, false);
    PlayRewardAnimation(false);
}

// Fills the slots in order and switches off the spare ones: two kinds on three slots leave the
// third hidden. Kinds beyond the number of slots are dropped, and the pointers must not be null.
void HiddenView::SetupTasksTexts(const std::vector<const HiddenConfig::HiddenItemType*>& kinds) {
    for (size_t i = 0; i < _tasks.size(); ++i) {
        HiddenTaskContainer* slot = _tasks[i].Get();
        if (!slot) continue;
        slot->gameObject().SetActive(i < kinds.size());
        if (i < kinds.size()) slot->SetType(kinds[i]->typeName);
    }
}

// Ticks off only the first open slot of this kind, so two slots asking for the same kind need two
// finds.
void HiddenView::SetTaskComplete(const std::string& type) {
    for (auto& s : _tasks)
        if (HiddenTaskContainer* slot = s.Get(); slot && slot->currentItem == type && !slot->found()) {
            slot->SetCompleted();
            return;
        }
}

void HiddenView::HideAllDescriptionsExcept(const std::string& type) {
    for (auto& s : _tasks)
        if (HiddenTaskContainer* slot = s.Get(); slot && slot->currentItem != type) slot->CloseDescription();
}

// True while the cleared message, the leave window or the time-out window covers the picture.
bool HiddenView::CannotClickOnItem() const {
    HiddenFinishWindow* w = _hiddenFinishWindow.Get();
    return Active(_sceneClearedObject) || Active(_leaveGameWindow) || (w && w->gameObject().activeSelf());
}

bool HiddenView::LeaveGameWindowIsOpened() const { return Active(_leaveGameWindow); }

// Uses the first idle effect, so penalties in quick succession each get their own; when all are
// busy, the first one is restarted.
void HiddenView::ShowMinusTimeAnim() {
    if (_tmpTime <= 0 || minusTimeAnimations.empty()) return;
    for (auto& m : minusTimeAnimations) {
        FortuneEffect* a = m.Get();
        if (!a || a->IsPlaying()) continue;
        a->gameObject().SetActive(true);
        a->Play("TimerMinusTimeAnim");
        return;
    }
    if (FortuneEffect* a = minusTimeAnimations.front().Get()) a->Play("TimerMinusTimeAnim");
}

void HiddenView::OnCollectItemProcess(engine::GameObject* item, const std::string& type) {
    // Counted before the coroutine's first wait, so a find made just before the end is already
    // known as pending. The count goes down when the copy lands, when its flight is cut short or
    // when no copy is free.
    HiddenCollectedItemController::objectsAreComing += 1;
    StartRoutine(CollectItem(item, type));
}

engine::Routine HiddenView::CollectItem(engine::Handle<engine::GameObject> item, std::string type) {
    // The position is read now because the item may be gone after the wait. Handle and string are
    // taken by value for the same reason: the caller's arguments may not outlive the first
    // suspension.
    engine::Vec3 at = item ? item->transform().position() : engine::Vec3{};
    if (engine::GameObject* burst = collectEmitter.Get()) {
        burst->transform().SetPosition(at);
        burst->SetActive(true);
        if (auto* e = burst->GetComponent<FortuneEffect>()) e->Play();
    }
    co_await engine::WaitSeconds(0.3);
    // Hides the item's parent if it has one, so whatever else sits under that holder disappears
    // too.
    if (engine::GameObject* o = item.Get()) (o->parent() ? o->parent() : o)->SetActive(false);
    HiddenCollectedItemController* copy = nullptr;
    // An inactive copy is a free one. Switching it on below claims it, and its Update gives it
    // back by switching it off on landing.
    for (auto& c : _collectedItems)
        if (c && !c->gameObject().activeSelf()) {
            copy = c.Get();
            break;
        }
    if (!copy) {  // every copy in flight: the item still counts as found
        if (HiddenCollectedItemController::objectsAreComing > 0)
            --HiddenCollectedItemController::objectsAreComing;
        co_return;
    }
    copy->SetType(type);
    copy->transform().SetPosition(at);
    copy->gameObject().SetActive(true);
    copy->StartAnimation(true, false);
    engine::Handle<HiddenCollectedItemController> flying = copy;
    co_await engine::WaitSeconds(0.5);
    if (!flying) co_return;
    // If no slot asks for this kind, the copy stays in place for the length of the flight and then
    // disappears, so the count still goes down.
    engine::Vec3 to = at;
    for (auto& s : _tasks)
        if (s && s->currentItem == type) to = (s->icon ? s->icon->transform() : s->transform()).position();
    // Set again for each flight because RiseReward clears it on its copies. With the default
    // totalTime, landing comes about 0.3 + 0.5 + 0.6 = 1.4 seconds after the click.
    flying->counts = true;
    flying->Init(at, to, type, true);
}

void HiddenView::OnItemFlyCompleted(const std::string& /*type*/) {}

// Marks the leftovers one after another, going by slot. The list is taken by value because it must
// survive the waits between the rings.
engine::Routine HiddenView::ShowNotFoundItems(std::vector<HiddenLogic::HiddenItem> remaining) {
    for (size_t i = 0; i < _tasks.size(); ++i) {
        HiddenTaskContainer* slot = _tasks[i].Get();
        if (!slot || !slot->gameObject().activeSelf() || slot->found()) continue;
        for (const auto& item : remaining) {
            if (!item.type || item.type->typeName != slot->currentItem) continue;
            engine::GameObject* o = item.object.Get();
            // Read before the holder is hidden, so the ring lands where the item was.
            engine::Vec3 at = o ? o->transform().position() : engine::Vec3{};
            if (engine::GameObject* h = item.holder()) h->SetActive(false);
            // Markers run parallel to the slots: slot i uses marker i. Without one, the item is
            // still hidden but gets no ring.
            if (i >= _itemsNotFound.size() || !_itemsNotFound[i]) continue;
            engine::Handle<HiddenNotFound> marker = _itemsNotFound[i];
            marker->SetType(item.type->typeName);
            if (engine::GameObject* p = marker->gameObject().Find("Picture"))
                if (auto* image = p->GetComponent<engine::Image>())
                    image->SetSprite(HiddenKindLook::Sprite(item.type->typeName));
            marker->transform().SetPosition(at);
            marker->gameObject().SetActive(true);
            marker->StartAnimation();
            // Waits at least one frame before asking whether the ring is still playing. One marker
            // serves all leftovers of its slot, so the next must not start until this one is done.
            do co_await engine::WaitFrame();
            while (marker && marker->IsPlaying());
        }
    }
}

void HiddenView::SendGoldToCollector(std::function<void()> callback, bool isWin) {
    StartRoutine(Payout(std::move(callback), isWin));
}

engine::Routine HiddenView::RiseReward(engine::Handle<HiddenCollectedItemController> copy,
                                       engine::Vec3 from) {
    if (!copy) co_return;
    copy->gameObject().SetActive(true);
    copy->transform().SetPosition(from);
    copy->StartAnimation(true, true);
    co_await engine::WaitSeconds(0.25);
    if (!copy) co_return;
    engine::Vec3 to = from;
    // Only the height comes from the marker, so the reward rises straight up from its slot.
    if (flyAnimMarker) to.y = flyAnimMarker->transform().position().y;
    // Reward flights must not touch objectsAreComing, which stands for found items on their way to
    // a slot.
    copy->counts = false;
    copy->Init(from, to, copy->currentType, false);
    co_await engine::WaitSeconds(0.25);
    if (copy) copy->StartAnimation(false, true);
    co_await engine::WaitSeconds(0.5);
    // Releases Payout to the next slot 0.25 + 0.25 + 0.5 = 1 second after the start.
    _somethingIsAnimating = false;
    co_await engine::WaitSeconds(0.5);
    if (copy) copy->gameObject().SetActive(false);
}

// Pays the found slots in order, each one finishing before the next begins, then slides the bars
// out and calls back. The callback may be empty.
engine::Routine HiddenView::Payout(std::function<void()> callback, bool isWin) {
    co_await engine::WaitSeconds(0.5);
    if (isWin) {
        PlayRewardAnimation(false);
        while (_rewardsWindowAnimation && _rewardsWindowAnimation->IsPlaying()) co_await engine::WaitFrame();
    }
    HiddenLogic* logic = _hiddenLogic.Get();
    for (size_t i = 0; i < _tasks.size(); ++i) {
        HiddenTaskContainer* slot = _tasks[i].Get();
        if (!slot || !slot->gameObject().activeSelf() || !slot->found() || !logic) continue;
        int coins = static_cast<int>(logic->HowMuchGoldItemGives(slot->currentItem));
        int fuel = static_cast<int>(logic->HowMuchFuelItemGives(slot->currentItem));
        engine::Vec3 from = (slot->icon ? slot->icon->transform() : slot->transform()).position();
        // Coins and fuel from one slot can fly together. With both under way the count is 2, and
        // only the second landing brings it to 0 and ends the wait below.
        pendingFlights_ = 0;
        CoinsAnimation* emitter = _coinsEmittor.Get();
        auto fly = [&](int amount, bool isCoin, const engine::Handle<engine::GameObject>& bank) {
            if (amount <= 0) return;
            _somethingIsAnimating = true;
            if (!emitter) {
                // Without an emitter there is no flight, so the coins are added here directly.
                if (isCoin) Progress::game().currency += amount;
                return;
            }
            ++pendingFlights_;
            emitter->pointA = &slot->gameObject();
            if (slot->icon) emitter->pointA = &slot->icon->gameObject();
            emitter->pointB = bank;
            emitter->OnAnimationFinished = [this] {
                if (--pendingFlights_ <= 0) OnAnimationFinished();
            };
            emitter->Setup(amount, true, isCoin);
        };
        fly(coins, true, _coinsBank);
        fly(fuel, false, _fuelBank);
        // No flight will report back in this case, so the flag must be dropped here or the wait
        // below would not end.
        if (!emitter && _somethingIsAnimating) _somethingIsAnimating = false;
        // Kinds worth neither coins nor fuel show a copy of themselves rising instead. If the slot
        // has no such copy, the flag is dropped again so the loop can go on.
        if (coins <= 0 && fuel <= 0) {
            _somethingIsAnimating = true;
            if (i < _itemsToShowAsReward.size() && _itemsToShowAsReward[i]) {
                _itemsToShowAsReward[i]->SetType(slot->currentItem);
                StartRoutine(RiseReward(_itemsToShowAsReward[i], from));
            } else {
                _somethingIsAnimating = false;
            }
        }
        // The card keeps its icon: what rises or flies off it is a copy, and an emptied card
        // would be left showing only its check mark until the task bar slides out.
        while (_somethingIsAnimating) co_await engine::WaitFrame();
        // Read again only after the slot's animations have ended, so the number shown changes with
        // the landing.
        if (engine::Text* t = _coinsText.Get()) t->SetText(std::to_string(Progress::game().currency));
        menu_bus::CurrencyChanged();
        menu_bus::FuelChanged();
    }
    PlayPanelsAnim(false, false, true, false, true);
    if (callback) callback();
}

void HiddenView::CloseGame() {
    menu_bus::CurrencyChanged();
    // Climbs to the ancestor named kRootName, or to the topmost object if there is none, so the
    // whole screen is switched off and not just this object. That comes last, after the menu has
    // been told and its music started.
    engine::GameObject* root = &gameObject();
    while (root->parent() && root->name() != kRootName) root = root->parent();
    menu_bus::MiniGameFinished();
    Audio::PlayAction(Audio::Action::OnGarageMusic);
    InterfaceControllersView::MinigameIsOpened = false;
    root->SetActive(false);
}

// ---- the time-out offer ----

std::string HiddenFinishWindow::CountdownText(float elapsed) {
    // Counts whole seconds down from 5: 1.2 elapsed gives 3 + 1 = 4. The clamp turns the 6 at the
    // very start into 5 and holds 1 past the end, which also keeps the single digit the format
    // relies on.
    int n = static_cast<int>(kSeconds - elapsed) + 1;
    n = std::clamp(n, 1, static_cast<int>(kSeconds));
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "00:0%d", n);
    return buffer;
}

void HiddenFinishWindow::OnEnable() {
    if (engine::Button* b = _buyTimeButton.Get()) b->onClick.AddListener(this, [this] { OnBuyTimeClick(); });
    if (engine::Button* b = _exitGameButton.Get())
        b->onClick.AddListener(this, [this] { OnExitGameButton(); });
    // Must be reset before the countdown starts, since the loop runs only while it is false.
    _clickedYes = false;
    if (engine::Text* t = _textTimer.Get()) t->SetText(CountdownText(0));
    StartRoutine(Countdown());
}

void HiddenFinishWindow::OnDisable() {
    if (engine::Button* b = _buyTimeButton.Get()) b->onClick.RemoveAllListeners();
    if (engine::Button* b = _exitGameButton.Get()) b->onClick.RemoveAllListeners();
}

engine::Routine HiddenFinishWindow::Countdown() {
    float t = 0;
    while (!_clickedYes) {
        co_await engine::WaitFrame();
        t += Dt(world());
        if (engine::Text* text = _textTimer.Get()) text->SetText(CountdownText(t));
        // Closing at 5.5 rather than 5 keeps "00:01" on screen for about a second and a half
        // before the offer lapses.
        if (t > kCloseAt) {
            OnExitGameButton();
            co_return;
        }
    }
}

void HiddenFinishWindow::OnBuyTimeClick() {
    if (_clickedYes) return;
    Audio::PlayAction(Audio::Action::OnClick);
    // Makes further clicks do nothing and also ends the countdown, which would otherwise close the
    // game while the offer is being handled.
    _clickedYes = true;
    // The callback may come after the window is gone, so it holds a handle. If it is called, the
    // game ends just as with the exit button.
    engine::Handle<HiddenFinishWindow> self = this;
    if (HiddenLogic* l = _hiddenLogic.Get())
        l->BuyTime(true, [self] {
            if (HiddenFinishWindow* w = self.Get()) w->OnExitGameButton();
        });
    Close();
}

// Shared end of the exit button, the lapsed countdown and the BuyTime callback.
void HiddenFinishWindow::OnExitGameButton() {
    if (HiddenLogic* l = _hiddenLogic.Get()) l->CloseGame(false, true, false);
    Close();
}

void HiddenFinishWindow::Close() { gameObject().SetActive(false); }
