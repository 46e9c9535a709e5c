#pragma once
// The final comic (scene "FinalComics"): page one fades in panel by panel, turns (fades out), page
// two fades in, then the button that leads to the menu.
#include "engine/core/handle.h"
#include "engine/object/component.h"
#include "engine/object/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menus/comics/comics_pack.h"

class FinalComix : public engine::Component {
public:
    using Pack = ComicsPack;

    engine::Handle<engine::GameObject> firstBlock;
    engine::Handle<engine::GameObject> secondBlock;
    Pack firstPack;
    Pack secondPack;
    engine::Handle<engine::Button> firstButton;
    engine::Handle<engine::Image> firstButtonImage;
    engine::Handle<engine::Text> firstButtonText;
    engine::Handle<engine::Button> secondButton;
    engine::Handle<engine::Image> secondButtonImage;
    engine::Handle<engine::Text> secondButtonText;
    float speed = 0.02f;

    bool _isFirstPart = false;
    bool _animFinished = false;

    void Start() override;
    void Update() override;

    void OnSecondButtonClick();
    // Binds the first page's button (nothing calls it; the pages turn by themselves).
    void SetFirstButton();

private:
    engine::Routine Play();
    bool left_ = false;
};
