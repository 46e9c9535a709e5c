/*
 * Runs the dialog in which the player chooses between the cloud copy and the local state.
 * ShowWithText stores the cloud values in a service of the world, loads the scene if needed and
 * starts a routine that calls Init a frame later; Init fills both sides from that service and from
 * Progress. The first click picks a side, the second confirms it or goes back. The values live
 * outside the component, so they can be set before the dialog's scene is there.
 */
#include "services/cloud/cloud_game_save.h"

#include "core/game/game.h"
#include "core/localization/localization_manager_drovik.h"
#include "core/progress/progress.h"
#include "core/utilities/utilities.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/object/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "services/cloud/cloud_save.h"
#include "services/gameservice/game_center_wrapper.h"

using namespace engine;

namespace {

struct CloudDialogState {
    std::string level;
    int coins = -1;
    int distance = -1;
    bool isOpened = false;
    // The frame in which the back key closed the dialog: the rest of that frame's back-key
    // handlers still see it open, so the key does nothing more.
    int64_t closedByBackKeyInFrame = -1;
};

CloudDialogState& D() { return World::Current().Service<CloudDialogState>(); }

// A handle that yields null is skipped, so a scene that lacks one part still gets the others set.
void SetActive(const Handle<GameObject>& h, bool on) {
    if (GameObject* o = h.Get()) o->SetActive(on);
}

void SetText(const Handle<Text>& h, const std::string& text) {
    if (Text* t = h.Get()) t->SetText(text);
}

}  // namespace

const std::string& CloudGameSave::Level() { return D().level; }
int CloudGameSave::Coins() { return D().coins; }
int CloudGameSave::Distance() { return D().distance; }
bool CloudGameSave::IsOpened() {
    World* world = World::CurrentOrNull();
    if (!world) return false;
    const CloudDialogState* s = world->FindService<CloudDialogState>();
    // If the back key closes the dialog in frame 120, this stays true through frame 120 and turns
    // false in frame 121.
    return s && (s->isOpened || s->closedByBackKeyInFrame == world->clock().frameCount);
}

bool CloudGameSave::CloudIsBetter(int cloudCoins, int cloudDistance, int localCoins, int localDistance) {
    // Widened first, because the difference of two ints can overflow an int.
    const long long d = static_cast<long long>(cloudDistance) - localDistance;
    const long long c = static_cast<long long>(cloudCoins) - localCoins;
    // Equal values count as better for the cloud: with d = 0 and c = 0 the next line would say
    // false, so the order of the two matters.
    if (d >= 0 && c >= 0) return true;
    if (d <= 0 && c <= 0) return false;
    // Distance and coins disagree here. 300 m behind with 50 more coins is true, as -300 >= -500;
    // 600 m behind is false. 400 m ahead with fewer coins is false too, since 400 is within the
    // margin.
    return d > kDistanceMargin || (c > 0 && d >= -kDistanceMargin);
}

void CloudGameSave::ShowWithText(const std::string& level, int coins, int distance) {
    CloudDialogState& s = D();
    s.level = level;
    s.coins = coins;
    s.distance = distance;
    World& world = World::Current();
    if (!world.Find(kRoot) && world.HasScene(kScene)) world.LoadScene(kScene, LoadSceneMode::Additive);
    s.isOpened = true;
    Game* game = Game::instance();
    if (!game) return;
    // The coroutine outlives this local lambda, and captures would die with the lambda object. It
    // therefore captures nothing and reads the state again through D().
    auto open = []() -> Routine {
        co_await WaitFrame();
        CloudGameSave* dialog = World::Current().FindObjectOfType<CloudGameSave>(true);
        if (!dialog) {
            Log::Error("The cloud restore dialog is not in its scene");
            // Without this reset IsOpened would go on reporting a dialog that has no button to
            // close it.
            D().isOpened = false;
            co_return;
        }
        dialog->Init();
    };
    game->StartRoutine(open());
}

// Undoes what an earlier opening may have left behind: the chosen side, the second step and its
// texts.
void CloudGameSave::Init() {
    SetActive(fluffyRate, false);
    SetActive(fluffyRestore, true);
    _isReplacing = false;
    SetActive(_root, true);
    SetActive(_rootSave, true);
    ShowPhase(0);
    SetActive(askProgressDeleteText, true);
    SetActive(prevProgressDeleteText, false);
    SetActive(curProgressDeleteText, false);

    const CloudDialogState& s = D();
    // The cloud side's level is a number, or a word ("Not loaded") that the text tables translate.
    SetText(txtLevelCloud, LocalizationManagerDrovik::LookUp(s.level).value_or(s.level));
    SetText(txtCoinsCloud, std::to_string(s.coins));
    SetText(txtDistanceCloud, std::to_string(s.distance));
    const auto& local = Progress::game();
    // Numbered as the cloud copy's level is, so the two sides read alike.
    const auto& levels = Progress::levels();
    SetText(txtLevel, std::to_string(Utilities::LevelNumberGlobal(levels.active_level, levels.active_pack)));
    SetText(txtCoins, std::to_string(local.currency));
    SetText(txtDistance, std::to_string(local.totalDistance));

    SetBest(CloudIsBetter(s.coins, s.distance, local.currency, local.totalDistance));

    if (Button* b = yes.Get()) {
        // Cleared first, so that a second Init on the same buttons doesn't make one click run the
        // handler twice.
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener(this, [this] { OnYesClick(); });
    }
    if (Button* b = no.Get()) {
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener(this, [this] { OnNoClick(); });
    }
    // Update ignores the back key while this flag is false, so Init sets it even when called
    // without ShowWithText.
    D().isOpened = true;
}

void CloudGameSave::SetBest(bool cloudIsBetter) {
    SetActive(cloudBetter, cloudIsBetter);
    SetActive(currentWorse, cloudIsBetter);
    SetActive(cloudWorse, !cloudIsBetter);
    SetActive(currentBetter, !cloudIsBetter);
}

void CloudGameSave::ShowPhase(int phase) {
    _phase = phase;
    SetActive(firstPhaseObject, phase == 0);
    SetActive(secondPhaseObject, phase == 1);
}

// In the first step Yes picks the cloud copy; in the second it carries out whichever choice was
// made in the first.
void CloudGameSave::OnYesClick() {
    if (_phase == 0) {
        _isReplacing = true;
        SetActive(askProgressDeleteText, false);
        SetActive(curProgressDeleteText, true);
        ShowPhase(1);
        return;
    }
    if (_isReplacing) {
        // The copy has to be in place before the scene load below, since that load is what saves
        // the records.
        CloudSave::Current().ReplaceLocalSaveFromCloud();
        // Straight to the map, not through the preloader; the scene load saves the records.
        World::Current().LoadScene(Game::SceneName(Game::Scene::Map));
    } else {
        GameCenterWrapper::SaveGameSave();
    }
    CloseWindow();
}

// In the first step No picks the local state; in the second it returns to the first. _isReplacing
// may keep its old value then, because either first-step click sets it anew.
void CloudGameSave::OnNoClick() {
    if (_phase == 0) {
        _isReplacing = false;
        SetActive(askProgressDeleteText, false);
        SetActive(prevProgressDeleteText, true);
        ShowPhase(1);
        return;
    }
    SetActive(askProgressDeleteText, true);
    SetActive(prevProgressDeleteText, false);
    SetActive(curProgressDeleteText, false);
    ShowPhase(0);
}

void CloudGameSave::CloseWindow() {
    D().isOpened = false;
    if (Button* b = yes.Get()) b->onClick.RemoveAllListeners();
    if (Button* b = no.Get()) b->onClick.RemoveAllListeners();
    // The objects are hidden and not destroyed, which is why Init switches both roots on again.
    SetActive(_root, false);
    SetActive(_rootSave, false);
}

void CloudGameSave::Update() {
    if (!D().isOpened) return;
    const Input* input = world().GetSystem<Input>();
    if (!input || !input->GetBackKeyDown()) return;
    CloseWindow();
    // CloseWindow has just cleared isOpened, so for the rest of this frame IsOpened answers true
    // through this number alone.
    D().closedByBackKeyInFrame = world().clock().frameCount;
}
