#pragma once
// The fortune wheel as played from the playroom: pays the won sector's prize into the saved state,
// owns the back key while open, and closes on request once no spin or coin flight is running.
#include <functional>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/ui/ui_event.h"
#include "minigames/fortune/fortune_base.h"
#include "minigames/fortune/fortune_sector.h"

namespace engine {
class Button;
}
class FortuneView;

class Fortune : public FortuneBase {
public:
    engine::Handle<engine::Button> btnClose;
    std::function<void()> callbackSpinEnded;
    engine::Handle<FortuneView> fortuneView;
    std::vector<engine::Handle<FortuneSector>> sectors;

    // The wheel in use: the one loaded in the scenes (its view refreshed when first found), or null.
    static Fortune* instance();
    // Opens the wheel that is loaded (the playroom's path is FortuneView::Show).
    static void Show(std::function<void()> callback);
    // The close request: dropped while a spin or a coin flight runs.
    void Hide();
    bool closePending() const { return closeFrame_ >= 0; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void SpinStart();
    void SpinEnd(int sector);
    // What a sector pays, written to the saved state at once.
    static void Pay(FortuneSector::SectorType type, int amount);

private:
    void FinishClose();

    engine::EventToken quitToken_ = 0, startToken_ = 0, endToken_ = 0;
    engine::ListenerId closeListener_ = 0;
    bool closeListening_ = false;
    int64_t closeFrame_ = -1;
};
