/*
 * Builds the achievements window and fills it with one row per item. BuildAchievements lays out
 * the fixed parts and hands the view a makeRow function; each time the view is enabled, Setup
 * throws the old rows away, makes new ones, has Init draw them and lets SortContainers place them.
 * A claimed reward redraws only its own row and sorts again, without a rebuild. The rows and the
 * view hold plain pointers to the items, which must therefore outlive them.
 */
#include "menus/achievements/achievements_view.h"

#include <algorithm>

#include "core/achievements/achievement_item_actions.h"
#include "core/achievements/in_game_achievements_manager.h"
#include "core/audio/audio.h"
#include "core/progress/achievement_item.h"
#include "core/progress/progress.h"
#include "core/shop/price_config.h"
#include "engine/object/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builder.h"
#include "menus/interface_controllers_view.h"
#include "menus/menu_window_kit.h"

using namespace engine;
namespace mk = menu_kit;
using Status = AchievementItem::AchievementStatus;

namespace {
void Show(const Handle<GameObject>& o, bool shown) {
    if (GameObject* g = o.Get()) g->SetActive(shown);
}

// The economy values' description is the language tables' key; its {X} is the goal, filled in
// after the translation.
std::string ShownDescription(const AchievementItem& a) {
    const auto* entry = PriceConfig::instance().achievements.Find(a.name);
    // An item without an entry in the economy values shows its own description as it stands,
    // neither translated nor given a goal, or nothing if it has none.
    if (!entry) return a.description.value_or("");
    return AchievementItemActions::WithGoal(mk::Tr(entry->description), entry->value);
}
}  // namespace

void AchievementContainer::OnEnable() {
    if (Button* b = _btnClaimReward.Get()) b->onClick.AddListener(this, [this] { OnBtnClaimRewardClick(); });
}

void AchievementContainer::OnDisable() {
    // Pairs with OnEnable, which adds the listener anew each time the row is enabled.
    if (Button* b = _btnClaimReward.Get()) b->onClick.RemoveAllListeners();
}

// Hides all three state groups first and then shows the one for the current status, so a row
// redrawn after a change of status never shows two. With neither a new nor an earlier item the row
// is left with no state shown.
void AchievementContainer::Init(AchievementItem* achievement) {
    if (achievement) currentAchievement = achievement;
    AchievementItem* a = currentAchievement;
    Show(_openedAchievementTransform, false);
    Show(_completedAchievementTransform, false);
    Show(_claimedAchievementTransform, false);
    if (!a) return;
    // The shown name may differ from the key: realName picks the title and the icon, while
    // ShownDescription looks up the economy entry by name.
    const std::string realName = a->realName.value_or(a->name);
    if (Text* t = _textAchievementName.Get()) t->SetText(mk::Tr(realName));
    if (Text* t = _textAchievementDescription.Get()) t->SetText(ShownDescription(*a));
    // Icons are matched on the untranslated name, so the language does not matter. The match is
    // exact, and a name that is not in kIcons leaves the row with no icon.
    if (GameObject* icons = _typeOfAchievementsTransform.Get())
        for (const auto& icon : icons->children()) icon->SetActive(icon->name() == realName);
    switch (a->statusOfAchievement) {
        case Status::Opened:
            Show(_openedAchievementTransform, true);
            if (Text* t = _textAchievementReward.Get()) t->SetText(std::to_string(a->reward));
            // The text shows the raw percentage while the fill is held to 0..1: progress 37 gives
            // "37 %" and 0.37, and 130 would give "130 %" with a full bar.
            if (Text* t = _textAchievementProgress.Get()) t->SetText(std::to_string(a->GetProgress()) + " %");
            if (Image* f = _progressFill.Get())
                f->fillAmount = std::clamp(a->GetProgress() / 100.0f, 0.0f, 1.0f);
            break;
        case Status::Completed: Show(_completedAchievementTransform, true); break;
        case Status::Claimed: Show(_claimedAchievementTransform, true); break;
    }
}

// Serves as the "goes before" test of the sort, so it has to be strict: with >= two equal rows
// would each claim to precede the other, which std::stable_sort does not allow. A row without an
// item counts as 0.
bool AchievementContainer::CompareTo(const AchievementContainer& other) const {
    const int mine = currentAchievement ? currentAchievement->GetProgress() : 0;
    const int theirs = other.currentAchievement ? other.currentAchievement->GetProgress() : 0;
    return mine > theirs;
}

void AchievementContainer::OnBtnClaimRewardClick() {
    Audio::PlayAction(Audio::Action::OnClick);
    if (!currentAchievement) return;
    AchievementItemActions::OnRewardClaimed(*currentAchievement);
    // Raised after the reward is handled, so that listeners reading the balance do so after the
    // claim.
    InterfaceControllersView::OnCurrencyChangedAct.Raise();
    // Null keeps the row's item and redraws it with the status the claim has left; the sort that
    // follows then puts the row in the group for that status.
    Init(nullptr);
    if (AchievementsView* v = _achievementsView.Get()) v->SortContainers();
}

void AchievementsView::OnEnable() {
    if (Button* b = _closeButton.Get()) b->onClick.AddListener(this, [this] { OnCloseClick(); });
    Setup();
}

void AchievementsView::OnDisable() {
    if (Button* b = _closeButton.Get()) b->onClick.RemoveAllListeners();
}

// Does nothing until both the content and makeRow are set. With useManager on, items is
// overwritten on every call, so a caller with its own list has to turn it off first.
void AchievementsView::Setup() {
    GameObject* content = _contentTransform.Get();
    if (!makeRow || !content) return;
    // Built once per opening: the rows of an earlier opening go.
    for (auto& h : achievementContainers)
        if (AchievementContainer* c = h.Get()) world().DestroyImmediate(&c->gameObject());
    achievementContainers.clear();
    if (useManager) items = InGameAchievementsManager::Instance().achievements();
    int index = 0;
    for (AchievementItem* item : items) {
        AchievementContainer* row = makeRow(*content);
        if (!row) continue;
        row->gameObject().SetName("Row" + std::to_string(index));
        row->_achievementsView = this;
        // Counts the rows actually made: when makeRow returns null the item is passed over and no
        // number is used up.
        row->creationIndex = index++;
        row->Init(item);
        achievementContainers.emplace_back(row);
    }
    SortContainers();
}

// Splits the rows by status and numbers them in one run: opened, then completed, then claimed.
// Opened rows at 20 and 70 with one completed and one claimed get places 1, 0, 2 and 3. Only
// _containers takes the shown order; achievementContainers keeps the order of creation, which is
// what settles ties on the next sort.
void AchievementsView::SortContainers() {
    std::vector<AchievementContainer*> opened, completed, claimed;
    for (auto& h : achievementContainers) {
        AchievementContainer* c = h.Get();
        // Rows without an item get no place and are left out of _containers.
        if (!c || !c->currentAchievement) continue;
        switch (c->currentAchievement->statusOfAchievement) {
            case Status::Opened: opened.push_back(c); break;
            case Status::Completed: completed.push_back(c); break;
            case Status::Claimed: claimed.push_back(c); break;
        }
    }
    // Equal progress keeps the order the rows were made in.
    std::stable_sort(
        opened.begin(), opened.end(),
        [](const AchievementContainer* a, const AchievementContainer* b) { return a->CompareTo(*b); });
    _containers.clear();
    int place = 0;
    for (auto* list : {&opened, &completed, &claimed})
        for (AchievementContainer* c : *list) {
            c->gameObject().SetSiblingIndex(place++);
            _containers.emplace_back(c);
        }
}

void AchievementsView::OnCloseClick() {
    Audio::PlayAction(Audio::Action::OnClick);
    // The root is the canvas that carries this view, so switching it off disables the view, and
    // enabling it again runs Setup afresh.
    if (GameObject* root = world().Find(kRoot)) root->SetActive(false);
}

namespace {

const Color kInk{0.17f, 0.2f, 0.25f, 1};

// The icons by display name (the names of the economy values).
const std::pair<const char*, const char*> kIcons[] = {
    {"Mechanic", "map/mission_4"},     {"Crusher", "map/mission_9"},
    {"Strongman", "map/mission_12"},   {"Valiant", "map/mission_14"},
    {"Unstoppable", "map/mission_7"},  {"Decuman", "map/mission_13"},
    {"Juggernaut", "map/mission_18"},  {"Shooter", "map/mission_6"},
    {"Sniper", "map/mission_12"},      {"Exterminator", "map/mission_17"},
    {"Time Killer", "map/mission_11"}, {"Archer", "map/mission_8"},
    {"Stylish", "map/mission_5"},      {"Venturous", "map/mission_15"},
    {"Gameboy", "map/mission_2"},      {"Explorer", "map/mission_1"},
    {"Social", "map/mission_19"},      {"Confectioner", "map/mission_10"},
    {"Magnate", "map/mission_0"},      {"Master of the Socks", "map/mission_20"},
};

// Offsets run from the row's centre, so its 1240 units reach from -620 to 620: the icon takes -605
// to -475, the texts -470 to 90 and the state group 200 to 600. A wider text would run into the
// group. The three state groups share that same place, since Init shows one at a time.
AchievementContainer& MakeRow(GameObject& content) {
    Image& row = UiBuild::MakeImage(content, "Row", {.size = {1240, 160}}, {.sprite = "ui/list_item"});
    GameObject& r = row.gameObject();
    auto& c = r.AddComponent<AchievementContainer>();
    Image& iconBack = mk::Picture(r, "IconBack", "map/mission_icon_back", {-540, 0}, {130, 130});
    GameObject& icons = UiBuild::MakeRect(iconBack.gameObject(), "Icons", StretchRect()).gameObject();
    // Every row gets all the icons, stacked in one spot under their achievement names; Init leaves
    // just the matching one active.
    for (const auto& [name, sprite] : kIcons) mk::Picture(icons, name, sprite, {0, 0}, {92, 92});
    c._typeOfAchievementsTransform = &icons;
    c._textAchievementName =
        &mk::Label(r, "Name", "", {-190, 36}, {560, 56}, 40, true, kInk, TextAnchor::MiddleLeft);
    c._textAchievementDescription =
        &mk::Label(r, "Description", "", {-190, -28}, {560, 70}, 28, false, kInk, TextAnchor::MiddleLeft);
    GameObject& opened =
        UiBuild::MakeRect(r, "Opened", {.position = {400, 0}, .size = {400, 150}}).gameObject();
    mk::Picture(opened, "Coin", "ui/icon_coin", {-130, 34}, {56, 56});
    c._textAchievementReward =
        &mk::Label(opened, "Reward", "", {-40, 34}, {140, 56}, 40, true, kInk, TextAnchor::MiddleLeft);
    Image& track = UiBuild::MakeImage(opened, "Track", {.position = {0, -30}, .size = {340, 44}},
                                      {.sprite = "ui/slider_track"});
    Image& fill = UiBuild::MakeImage(track.gameObject(), "Fill", StretchRect(4, 4, 4, 4),
                                     {.sprite = "map/progress_fill", .sliced = false});
    // Init drives the bar through fillAmount, which has an effect on a Filled image only.
    fill.type = Image::Type::Filled;
    fill.fillMethod = FillMethod::Horizontal;
    c._progressFill = &fill;
    c._textAchievementProgress =
        &mk::Label(track.gameObject(), "Progress", "", {0, 0}, {300, 40}, 30, true, kInk);
    c._openedAchievementTransform = &opened;
    GameObject& completed =
        UiBuild::MakeRect(r, "Completed", {.position = {400, 0}, .size = {400, 150}}).gameObject();
    c._btnClaimReward =
        &mk::KitButton(completed, "Claim", {0, 0}, {300, 110}, "ui/button_green", "CLAIM", "", 42);
    c._completedAchievementTransform = &completed;
    GameObject& claimed =
        UiBuild::MakeRect(r, "Claimed", {.position = {400, 0}, .size = {400, 150}}).gameObject();
    mk::Picture(claimed, "Tick", "map/active_tick", {-110, 0}, {86, 86});
    mk::Label(claimed, "Text", "CLAIMED", {50, 0}, {220, 60}, 36, true, Color{0.25f, 0.55f, 0.25f, 1});
    c._claimedAchievementTransform = &claimed;
    return c;
}

void BuildAchievements(Scene& scene) {
    if (mk::IsStandalone(scene)) mk::AddStandaloneBackdrop(scene);
    GameObject& canvas = UiBuild::MakeCanvas(scene, AchievementsView::kRoot, 30);
    auto& view = canvas.AddComponent<AchievementsView>();
    UiBuild::MakeImage(canvas, "Shade", StretchRect(), {.sprite = "ui/shade", .raycastTarget = true});
    Image& panel = mk::Panel(canvas, "Panel", {0, -10}, {1400, 900});
    GameObject& p = panel.gameObject();
    Image& header = UiBuild::MakeImage(p, "Header", {.position = {0, 430}, .size = {700, 120}},
                                       {.sprite = "ui/panel_header"});
    mk::Label(header.gameObject(), "Title", "ACHIEVEMENTS", {0, 4}, {640, 90}, 56, true, Color::White());
    view._closeButton = &mk::CloseButton(p, {1400, 900});
    ScrollRect& list = UiBuild::MakeScrollList(p, "List", {.position = {0, -30}, .size = {1300, 760}},
                                               {.spacing = 14, .padding = {10, 10, 10, 10}});
    // If the list has no content object, the rows go straight under the panel.
    view._contentTransform = list.content() ? &list.content()->gameObject() : &p;
    // Assigned last, when the content is already known: Setup returns early while either is
    // missing.
    view.makeRow = [](GameObject& content) { return &MakeRow(content); };
}

}  // namespace

void RegisterAchievementsScene(World& world) { world.RegisterScene("Achievements", BuildAchievements); }
