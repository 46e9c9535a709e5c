/*
 * Plays the final comic as one routine, Play, which awaits the fades of both packs in order and
 * then unlocks the second button. Until then _animFinished holds off the back key and the button
 * cannot be pressed. A click and the back key both end in OnSecondButtonClick, which loads the map
 * once.
 */
#include "menus/comics/final_comix.h"

#include <algorithm>

#include "core/audio/audio.h"
#include "core/game/game.h"
#include "engine/input/input.h"
#include "engine/render/render_system.h"
#include "engine/scene/world.h"

void FinalComix::Start() {
    Audio::PlayAction(Audio::Action::OnStartComixMusic);
    _isFirstPart = true;
    _animFinished = false;
    if (auto* b = secondButton.Get()) b->onClick.AddListener(this, [this] { OnSecondButtonClick(); });
    // Both packs go to zero before Play starts, since PanelsIn adds to the alpha it finds and
    // would skip a panel already at 1.
    firstPack.SetAlpha(0);
    secondPack.SetAlpha(0);
    // Both pages' pictures are loaded before the first panel shows (see Comics::Start).
    if (auto* render = world().GetSystem<engine::RenderSystem>()) {
        firstPack.LoadPictures(render->backend());
        secondPack.LoadPictures(render->backend());
        for (auto* image : {firstButtonImage.Get(), secondButtonImage.Get()})
            if (image) image->LoadPicture(render->backend());
    }
    // The button waits unseen (and untouchable) until the last panel is in.
    if (auto* i = secondButtonImage.Get()) i->color.a = 0;
    if (auto* t = secondButtonText.Get()) t->color.a = 0;
    if (auto* b = secondButton.Get()) b->SetInteractable(false);
    StartRoutine(Play());
}

engine::Routine FinalComix::Play() {
    co_await engine::WaitSeconds(0.5);
    co_await comics_fade::PanelsIn(firstPack, speed);
    co_await engine::WaitSeconds(0.5);
    _isFirstPart = false;
    // Twice the speed halves the time: at 0.02 a panel takes about 50 frames to come in, and the
    // page about 25 to go.
    co_await comics_fade::PackOut(firstPack, 2 * speed);
    co_await comics_fade::PanelsIn(secondPack, speed);
    // From here the way out is open, while the button itself is still fading in.
    _animFinished = true;
    if (auto* b = secondButton.Get()) b->SetInteractable(true);
    auto* image = secondButtonImage.Get();
    while (image && image->color.a < 1) {
        // A speed of zero or less shows the button in one step, as PanelsIn does with a panel;
        // otherwise the loop would never end.
        image->color.a = std::min(1.0f, image->color.a + (speed > 0 ? speed : 1.0f));
        if (auto* t = secondButtonText.Get()) t->color.a = image->color.a;
        co_await engine::WaitFrame();
        // Fetched again after the wait, because the image may be gone by the next frame.
        image = secondButtonImage.Get();
    }
}

void FinalComix::Update() {
    auto* input = world().GetSystem<engine::Input>();
    // A back key pressed before the last panel is in is dropped, not remembered.
    if (!input || !input->GetBackKeyDown() || !_animFinished) return;
    if (auto* b = secondButton.Get()) b->Press();
}

void FinalComix::OnSecondButtonClick() {
    if (left_) return;  // one way out, whatever is pressed in the same frame
    left_ = true;
    Audio::PlayAction(Audio::Action::OnClick);
    if (auto* o = firstBlock.Get()) o->SetActive(false);
    if (auto* o = secondBlock.Get()) o->SetActive(false);
    if (auto* b = secondButton.Get()) b->onClick.RemoveAllListeners();
    Game::LoadLevel(Game::Scene::Map);
}

void FinalComix::SetFirstButton() {
    auto* b = firstButton.Get();
    if (!b) return;
    b->onClick.AddListener(this, [this] {
        Audio::PlayAction(Audio::Action::OnClick);
        _isFirstPart = false;
        if (auto* o = firstBlock.Get()) o->SetActive(false);
        if (auto* fb = firstButton.Get()) fb->onClick.RemoveAllListeners();
    });
}
