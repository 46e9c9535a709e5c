/*
 * Runs the map page: level cards, level points, photos and the progress road. MapView::OnEnable
 * hands itself to MapModel, which fills the cards through SetItem; card and map buttons then call
 * back into the model, which changes the saved state and tells the view what to redraw. The active
 * level in Progress::game() is shared by cards, points and photos, so it has to be written before
 * they are refreshed. Progress goes from SetMapProgress to MapView::SetProgress, which draws it at
 * once or starts a walk in MapProgressStorage, and the end of a walked road comes back through
 * ShowPlayerAvatar.
 */
#include "menus/map/map_screen.h"

#include <algorithm>

#include "core/audio/audio.h"
#include "core/progress/progress.h"
#include "core/shop/shop_manager.h"
#include "engine/anim/animation_player.h"
#include "engine/object/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "menus/hub/interface_controllers_model.h"
#include "menus/interface_controllers_view.h"
#include "menus/map/map_progress_storage.h"
#include "menus/settings_window_model.h"

using namespace engine;

namespace {

void Show(const Handle<GameObject>& o, bool shown) {
    if (GameObject* g = o.Get()) g->SetActive(shown);
}
void Show(const Handle<Button>& b, bool shown) {
    if (Button* g = b.Get()) g->gameObject().SetActive(shown);
}
bool IsOpen(const std::string& level) { return Progress::game().gameLevels.Get(level); }

// Clip names count from 1 while photos are indexed from 0: index 0 with "hide" gives
// "photo_1_hide".
std::string PhotoClip(size_t i, const char* what) { return "photo_" + std::to_string(i + 1) + "_" + what; }

}  // namespace

// ---- MapContainer ----

void MapContainer::OnEnable() {
    SubscribeWhileEnabled(SettingsWindowModel::changeLanguage, [this] { UpdLangua(); });
    // A card set up before it came alive puts its level number in now.
    if (!currentType.empty()) UpdLangua();
}

void MapContainer::SetItemType(const std::string& type) {
    currentType = type;
    for (const ItemType& t : types)
        for (const auto& o : t.items) Show(o, t.name == type);
    // An older routine still waiting would write the previous level's digit into the same texts. A
    // disabled card starts none here, since OnEnable starts it later.
    if (IsRunning(loc_)) StopRoutine(loc_);
    if (isActiveAndEnabled()) loc_ = StartRoutine(Loc(type));
}

// The type is taken by value because the routine is still running after the caller's string may be
// gone.
Routine MapContainer::Loc(std::string type) {
    // The texts get their localised content first; the level number goes in after.
    co_await WaitFrames(5);
    // Only the last character counts: "Level3" gives "3", so a template "Race *" becomes "Race 3".
    // A type that doesn't end in a digit leaves the texts untouched.
    if (type.empty() || !std::isdigit(static_cast<unsigned char>(type.back()))) co_return;
    const std::string digit(1, type.back());
    for (const auto& h : txtLe) {
        Text* t = h.Get();
        if (!t) continue;
        // The template with its "*" comes back from the key each time.
        if (!t->localizationKey().empty()) t->ApplyLocalization();
        std::string s = t->text();
        for (size_t p = s.find('*'); p != std::string::npos; p = s.find('*', p + 1)) s.replace(p, 1, digit);
        t->SetText(s);
    }
}

void MapContainer::UpdLangua() {
    if (IsRunning(loc_)) StopRoutine(loc_);
    loc_ = StartRoutine(Loc(currentType));
}

// Needs SetItemType first, because the open check reads currentType and not the type passed in. Of
// the locked, choose and active objects exactly one is switched on: locked for a closed level,
// active for the open level in use, choose for other open ones.
void MapContainer::SetupItem(const std::string& type, bool isActive, MapModel& model) {
    const bool open = CanRaceTheLevel();
    Show(_buttonLocked, !open);
    Show(_buttonChoose, open && !isActive);
    Show(_activeObject, open && isActive);
    Show(_buttonComingSoon, false);
    Handle<MapContainer> self = this;
    Handle<MapModel> m = &model;
    if (Button* choose = _buttonChoose.Get()) {
        // Cards are set up again on each ChangeIndexes, so without this a click would run once for
        // every earlier setup, with the old types too.
        choose->onClick.RemoveAllListeners();
        if (open && !isActive)
            choose->onClick.AddListener(this, [self, m, type] {
                if (self.Get() && m.Get()) m.Get()->OnButtonChooseClick(*self.Get(), type);
            });
    }
    if (Button* info = _buttonDescription.Get()) {
        info->onClick.RemoveAllListeners();
        info->onClick.AddListener(this, [self, m, type] {
            if (self.Get() && m.Get()) m.Get()->OnButtonDescriptionClick(*self.Get(), type);
        });
    }
}

bool MapContainer::CanRaceTheLevel() const { return IsOpen(currentType); }

bool MapContainer::descriptionShown() const {
    const GameObject* d = description.Get();
    return d && d->activeSelf();
}

// ---- MapObjectContainer ----

void MapObjectContainer::OnEnable() {
    _isActive = false;
    SetType(currentLevelName);
}

void MapObjectContainer::Start() { StartRoutine(FirstFocus()); }

// Plays a clip in either case, so the point takes the right pose even when its focus flag doesn't
// change; SetFocus alone would skip that.
Routine MapObjectContainer::FirstFocus() {
    co_await WaitFrame();
    _isActive = currentLevelName == Progress::game().activeLevel;
    if (AnimationPlayer* a = focusAnim.Get()) a->Play(_isActive ? FOCUS_SHOW : FOCUS_HIDE);
}

void MapObjectContainer::SetType(const std::string& type) {
    currentLevelName = type;
    for (const MapTypes& t : types)
        for (const auto& o : t.icos) Show(o, t.name == type);
    const bool open = IsOpen(type);
    Show(checkPointDot, open);
    Show(lockObject, !open);
}

// Plays a clip only when the state changes, so repeated SetMap calls don't restart the animation
// on a point that already has the focus.
void MapObjectContainer::SetFocus(bool show) {
    AnimationPlayer* a = focusAnim.Get();
    if (show && !_isActive) {
        if (a) a->Play(FOCUS_SHOW);
        _isActive = true;
    } else if (!show && _isActive) {
        if (a) a->Play(FOCUS_HIDE);
        _isActive = false;
    }
}

// Brings the point back in line with the saved progress after a reset. Unlike SetFocus it plays
// the focus clip even if nothing changed, and the dot ends up shown again if the level is open.
void MapObjectContainer::Off() {
    _isActive = currentLevelName == Progress::game().activeLevel;
    Show(checkPointDot, false);
    if (AnimationPlayer* a = focusAnim.Get()) a->Play(_isActive ? FOCUS_SHOW : FOCUS_HIDE);
    const bool open = IsOpen(currentLevelName);
    Show(checkPointDot, open);
    Show(lockObject, !open);
}

// ---- MapView ----

MapModel* MapView::model() const { return _model.Get(); }

void MapView::OnEnable() {
    Init();
    subscriptions_.emplace_back(InterfaceControllersView::OnReset, [this] { HideAvatar(); });
}

void MapView::OnDisable() {
    RemoveEvents();
    subscriptions_.clear();
}

void MapView::Init() {
    _model = gameObject().GetComponent<MapModel>();
    // The model comes first and may raise the active level's photo, but SetupLevelsPoints then
    // puts all photos away; they return with the next ActivatePhoto call.
    if (MapModel* m = _model.Get()) m->Init(*this);
    SetupLevelsPoints();
    AttachEvents();
}

void MapView::SetupLevelsPoints() {
    static const char* const kNames[] = {"Level1", "Level2", "Level3", "Level4"};
    for (size_t i = 0; i < mapPointsContainers.size() && i < 4; ++i)
        if (MapObjectContainer* p = mapPointsContainers[i].Get()) p->SetType(kNames[i]);
    for (size_t i = 0; i < mapPhotos.size(); ++i) {
        if (AnimationPlayer* a = mapPhotos[i].photo.Get()) a->SampleAt(PhotoClip(i, "hide"), 1.0f);
        // Cleared before the routine starts, because WaitForPhotoToHide leaves a photo alone while
        // it is marked active.
        mapPhotos[i].isActive = false;
        StartRoutine(WaitForPhotoToHide(mapPhotos[i].photo));
    }
}

void MapView::AttachEvents() {
    for (size_t i = 0; i < _buttonsToRaceOnMap.size(); ++i)
        if (Button* b = _buttonsToRaceOnMap[i].Get())
            b->onClick.AddListener(this, [this, i] {
                if (MapModel* m = _model.Get()) m->OnButtonToRaceOnMapClick(static_cast<int>(i));
            });
    subscriptions_.emplace_back(MapProgressStorage::ShowPlayerAvatar, [this](float f) {
        if (MapModel* m = _model.Get()) m->SetFriensProgress(f);
    });
    if (Text* t = days.Get()) t->SetText(std::to_string(Progress::statistics().days));
}

// Pairs with AttachEvents: without it, each disable and enable of the page would add another
// listener and one click would be handled several times.
void MapView::RemoveEvents() {
    for (auto& b : _buttonsToRaceOnMap)
        if (Button* button = b.Get()) button->onClick.RemoveAllListeners();
}

void MapView::SetItem(int index, const std::string& type, MapModel& model) {
    if (index < 0 || index >= static_cast<int>(_containers.size())) return;
    MapContainer* c = _containers[index].Get();
    if (!c) return;
    // The order matters: SetupItem decides between locked and open from the currentType that
    // SetItemType stores.
    c->SetItemType(type);
    c->SetupItem(type, type == Progress::game().activeLevel, model);
}

void MapView::ActivateMapObject(const std::string& type) {
    for (auto& p : mapPointsContainers)
        if (MapObjectContainer* point = p.Get()) point->SetFocus(point->currentLevelName == type);
}

// The list is the complete set of photos to show, and photos not in it are hidden. With {"Level1",
// "Level3"} a visible Level2 photo plays its hide clip, one already hidden is only sampled, and a
// Level1 photo already up is left as it is.
void MapView::ActivatePhoto(const std::vector<std::string>& levels) {
    for (size_t i = 0; i < mapPhotos.size(); ++i) {
        MapPhoto& photo = mapPhotos[i];
        const bool wanted = std::find(levels.begin(), levels.end(), photo.levelName) != levels.end();
        AnimationPlayer* a = photo.photo.Get();
        if (!wanted) {
            if (a) {
                if (photo.isActive)
                    a->Play(PhotoClip(i, "hide"));
                else
                    a->SampleAt(PhotoClip(i, "hide"), 1.0f);
            }
            StartRoutine(WaitForPhotoToHide(photo.photo));
            photo.isActive = false;
        } else if (!photo.isActive) {
            if (a) {
                a->gameObject().SetActive(true);
                // The newest photo lies on top of the pile.
                if (GameObject* slot = a->gameObject().parent()) slot->SetAsLastSibling();
                a->Play(PhotoClip(i, "show"));
            }
            photo.isActive = true;
        }
    }
}

// Polls once a frame so the object is switched off only after its clip has ended. The handle is
// read anew each time, as the photo may be destroyed during the wait.
Routine MapView::WaitForPhotoToHide(Handle<AnimationPlayer> photo) {
    while (true) {
        AnimationPlayer* a = photo.Get();
        if (!a) co_return;
        if (!a->isPlaying()) {
            // A photo shown again meanwhile stays.
            for (const MapPhoto& p : mapPhotos)
                if (p.photo.Get() == a && p.isActive) co_return;
            a->gameObject().SetActive(false);
            co_return;
        }
        co_await WaitFrame();
    }
}

void MapView::ChangeDescription(MapContainer& container, const std::string&) {
    if (GameObject* d = container.description.Get()) d->SetActive(!d->activeSelf());
}

void MapView::HideAvatar() {
    if (MapProgressStorage* s = mapProgressStorage.Get()) s->HideAvatar();
    for (auto& p : mapPointsContainers)
        if (MapObjectContainer* point = p.Get()) point->Off();
    if (MapModel* m = _model.Get()) m->SetMapProgress();
    if (Text* t = days.Get()) t->SetText(std::to_string(Progress::statistics().days));
}

void MapView::OnSomethingClicked() { MapModel::OnSomethingClickedAct.Raise(); }

void MapView::SetProgress(int L, float p) {
    MapProgressStorage* storage = mapProgressStorage.Get();
    if (!storage || storage->roads.size() < 3) return;
    auto& roads = storage->roads;
    storage->HideAvatar();
    Progress::statistics().maxDistancePercentOnLevelShownOnMap = p;
    if (prog == -1 || (p <= prog && L <= current)) {
        for (int r = 1; r < L && r <= 3; ++r) storage->SetRoadProgress(roads[r - 1], 1.0f);
        if (L >= 4) {
            // There are three roads, so from the fourth level on the marker rests near the end of
            // the third; 1.0 would give an index past the last dot.
            storage->setFlag(roads[2], 0.99f);
        } else if (L >= 1) {
            storage->SetRoadProgress(roads[L - 1], p);
            storage->setFlag(roads[L - 1], p);
        }
    } else {
        for (int r = 1; r < current && r <= 3; ++r) storage->SetRoadProgress(roads[r - 1], 1.0f);
        if (current >= 1 && current < 4) storage->SetRoadProgress(roads[current - 1], prog);
        if (current == L) {
            if (L < 4)
                storage->SetRoadProgress(L, L, prog, p, delay);
            else
                storage->setFlag(roads[2], 0.99f);
        } else if (current < L) {
            // Walks the rest of the current road, any roads between and then road L up to p. A
            // current below 1 starts at the beginning of road 1.
            storage->SetRoadProgress(std::max(current, 1), L, current < 1 ? 0.0f : prog, p, delay);
        }
    }
    // Stored last, since the branches above compare the new progress with the previous one.
    prog = p;
    current = L;
}

// ---- MapModel ----

void MapModel::Init(MapView& view) {
    // Must be set before ChangeIndexes and SetMap, which do nothing without a view.
    _view = &view;
    // Filled once: later enables reuse the same card indices.
    if (_indexes.empty())
        for (int i = 0; i < _countOfItems; ++i) _indexes.push_back(i);
    ChangeIndexes(0);
    SetMap();
}

void MapModel::OnEnable() {
    SubscribeWhileEnabled(OnSomethingClickedAct, [this] { ClearDescriptionsAndPreviews(); });
    SubscribeWhileEnabled(OnCheatLevelsOpened, [this] { OpenLevels(); });
    SubscribeWhileEnabled(InterfaceControllersView::OnSceneLoaded, [this] { OnSceneLoaded(); });
    SubscribeWhileEnabled(InterfaceControllersView::OnReset, [this] { OnReset(); });
}

// Moves all cards by one step and wraps at both ends: with four types, 3 + 1 becomes 0 and 0 - 1
// becomes 3. The wrap fits steps of -1, 0 and 1 only, as 3 + 2 would also land on 0. A difference
// of 0 refreshes the cards in place.
void MapModel::ChangeIndexes(int difference) {
    const auto& levels = ShopManager::instance().levels;
    for (int k = 0; k < static_cast<int>(_indexes.size()) && k < _countOfItems; ++k) {
        int& i = _indexes[k];
        i += difference;
        if (i <= -1) i = _countOfTypes - 1;
        if (i >= _countOfTypes) i = 0;
    }
    if (MapView* view = _view.Get())
        for (int k = 0; k < static_cast<int>(_indexes.size()) && k < _countOfItems; ++k) {
            const int i = _indexes[k];
            if (i >= 0 && i < static_cast<int>(levels.size())) view->SetItem(k, levels[i].name, *this);
        }
    HideAllDescriptions(nullptr);
}

void MapModel::SetMap() {
    if (MapView* view = _view.Get()) view->ActivateMapObject(Progress::game().activeLevel);
}

void MapModel::OnButtonChooseClick(MapContainer&, const std::string& type) {
    if (MapView* view = _view.Get()) view->ActivatePhoto({Progress::game().activeLevel});
    Audio::PlayAction(Audio::Action::OnClick);
    // Written before SetMap and ChangeIndexes, which both read it to move the focus and to swap
    // the choose button for the active mark.
    Progress::game().activeLevel = type;
    SetMap();
    ChangeIndexes(0);
}

void MapModel::OnButtonDescriptionClick(MapContainer& container, const std::string& type) {
    Audio::PlayAction(Audio::Action::OnClick);
    MapView* view = _view.Get();
    if (!view) return;
    // Toggles first, so descriptionShown below reports the new state. The two photos are asked for
    // after HideAllDescriptions, which cuts the pile back to the active level's photo.
    view->ChangeDescription(container, type);
    if (container.descriptionShown()) {
        HideAllDescriptions(&container);
        view->ActivatePhoto({Progress::game().activeLevel, type});
    } else {
        view->ActivatePhoto({Progress::game().activeLevel});
    }
}

// Switches the excluded card's description on and all others off; nullptr closes every one.
void MapModel::HideAllDescriptions(MapContainer* exclude) {
    MapView* view = _view.Get();
    if (!view) return;
    for (auto& h : view->_containers)
        if (MapContainer* c = h.Get()) Show(c->description, c == exclude);
    view->ActivatePhoto({Progress::game().activeLevel});
}

void MapModel::OnButtonNextClick() {
    Audio::PlayAction(Audio::Action::OnClick);
    ChangeIndexes(1);
}

void MapModel::OnButtonPreviousClick() {
    Audio::PlayAction(Audio::Action::OnClick);
    ChangeIndexes(-1);
}

void MapModel::OnButtonToRaceOnMapClick(int index) {
    // Map buttons count from 0 and level names from 1, so index 1 stands for "Level2". A click on
    // a level that isn't active does nothing.
    if (Progress::game().activeLevel == "Level" + std::to_string(index + 1))
        InterfaceControllersModel::OnRaceClickAct.Raise();
}

void MapModel::OnReset() {
    ChangeIndexes(0);
    SetMapProgress();
}

void MapModel::OnSceneLoaded() {
    load_game = true;
    SetMapProgress();
    // The active level's photo lies on the pile once the menu is up.
    ClearDescriptionsAndPreviews();
}

int MapModel::OpenLevelCount() {
    int n = 0;
    for (const auto& level : ShopManager::instance().levels)
        if (IsOpen(level.name)) ++n;
    // At least 1, so SetProgress has a road to draw even when no level is open.
    return std::max(1, n);
}

float MapModel::ShownFraction() {
    // The cap keeps the marker index inside the road: 40 dots times 0.999 is 39.96, which is cut
    // to 39. Values above 0.99 are raised to the cap, so 0.995 is shown as 0.999.
    const float x = std::clamp(Progress::statistics().maxDistancePercentOnLevel, 0.0f, 0.999f);
    return x > 0.99f ? 0.999f : x;
}

void MapModel::SetMapProgress() {
    if (MapView* view = _view.Get()) view->SetProgress(OpenLevelCount(), ShownFraction());
}
