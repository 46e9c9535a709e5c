#pragma once
#include <memory>

#include "engine/object/component.h"
#include "services/consent/consent_views.h"

// The panel that tells the player no video is available, in the scene "NoVideoPanel" (loaded once,
// then shown and hidden).
class NoVideoAvailable : public engine::Component {
public:
    static constexpr const char* kSceneName = "NoVideoPanel";
    static constexpr const char* kPanelName = "NoVideoPanel";

    static inline bool IsActive = false;

    // Activates the panel, loading its scene additively the first time.
    static void Show();
    static void Hide();

    std::unique_ptr<IClickView> buttonCloseNoVideo;

    void OnEnable() override;
    void OnDisable() override;
    void ClosePanel();
    void OnQuit();
};
