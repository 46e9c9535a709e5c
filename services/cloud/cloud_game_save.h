#pragma once
// The restore dialog of the cloud save, in the scene "restoreProgress" (beside the rate window):
// the local state and the cloud copy side by side with which one is ahead, and a two-step choice
// between taking the cloud copy and keeping the local state.
#include <string>

#include "engine/core/handle.h"
#include "engine/object/component.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

class CloudGameSave : public engine::Component {
public:
    static constexpr const char* kScene = "restoreProgress";
    static constexpr const char* kRoot = "RestoreAndSaveRoot";
    // Half a kilometre of distance weighs against coins when the two disagree.
    static constexpr int kDistanceMargin = 500;

    // What the dialog was opened with (the cloud side), and whether it is open now.
    static const std::string& Level();
    static int Coins();
    static int Distance();
    static bool IsOpened();

    // Keeps the cloud side's values, loads "restoreProgress" over the current screen when its root
    // is not there, marks the dialog open and, one frame later, sets it up.
    static void ShowWithText(const std::string& level, int coins, int distance);
    // The cloud copy is ahead: never behind in both, and where they disagree, more than 500 m
    // further, or more coins and at most 500 m behind.
    static bool CloudIsBetter(int cloudCoins, int cloudDistance, int localCoins, int localDistance);

    engine::Handle<engine::GameObject> _root, _rootSave, goPanel;
    engine::Handle<engine::Text> txtLevel, txtCoins, txtDistance, txtLevelCloud, txtCoinsCloud,
        txtDistanceCloud;
    engine::Handle<engine::Button> yes, no;
    engine::Handle<engine::GameObject> askProgressDeleteText, prevProgressDeleteText, curProgressDeleteText;
    engine::Handle<engine::GameObject> firstPhaseObject, secondPhaseObject;
    engine::Handle<engine::GameObject> currentBetter, currentWorse, cloudBetter, cloudWorse;
    engine::Handle<engine::GameObject> fluffyRestore, fluffyRate;

    void Init();
    void OnYesClick();
    void OnNoClick();
    void CloseWindow();
    void SetBest(bool cloudIsBetter);
    // The back key closes the dialog from either step.
    void Update() override;

    int phase() const { return _phase; }
    bool isReplacing() const { return _isReplacing; }

private:
    void ShowPhase(int phase);
    int _phase = 0;
    bool _isReplacing = false;
};
