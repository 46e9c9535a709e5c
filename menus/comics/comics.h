#pragma once
// The intro comic (scene "Comics"): its panels fade in one after another, then the play button
// appears and starts the first race.
#include <functional>
#include <vector>

#include "engine/core/handle.h"
#include "engine/object/component.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "menus/comics/comics_pack.h"

class Comics : public engine::Component {
public:
    using Pack = ComicsPack;
    using PackItem = ComicsPackItem;

    static constexpr const char* kCloseLog = "CLOSE Comix";

    Pack pack;
    engine::Handle<engine::Button> _playBtn;
    std::vector<engine::Handle<engine::Image>> _images;  // not used
    float _speed = 0.02f;

    // The first-race tutorial's play entry: true when it started the race itself (it then counts
    // the day). Empty while the race has no tutorial controller.
    static inline std::function<bool()> tutorialPlayClick;

    void Start() override;
    void Update() override;

    void OnPlayClick();
    bool playButtonShown() const;

private:
    engine::Routine ShowPanels();
    bool played_ = false;
};
