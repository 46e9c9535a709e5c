#include "menus/comics/comics.h"

#include "core/audio/audio.h"
#include "core/game/game.h"
#include "core/progress/progress.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/object/game_object.h"
#include "engine/render/render_system.h"
#include "engine/scene/world.h"

void Comics::Start() {
    pack.SetAlpha(0);
    if (auto* b = _playBtn.Get()) b->gameObject().SetActive(false);
    // Pictures are loaded here, before the first panel shows: loading one takes longer than a
    // frame, and would stall the fades of the panels it belongs to.
    if (auto* render = world().GetSystem<engine::RenderSystem>()) {
        pack.LoadPictures(render->backend());
        if (auto* b = _playBtn.Get())
            if (auto* image = b->gameObject().GetComponent<engine::Image>())
                image->LoadPicture(render->backend());
    }
    Audio::PlayAction(Audio::Action::OnStartComixMusic);
    StartRoutine(ShowPanels());
}

engine::Routine Comics::ShowPanels() {
    co_await engine::WaitSeconds(0.5);
    co_await comics_fade::PanelsIn(pack, _speed);
    if (auto* b = _playBtn.Get()) {
        b->onClick.AddListener(this, [this] { OnPlayClick(); });
        b->gameObject().SetActive(true);
    }
}

bool Comics::playButtonShown() const {
    const auto* b = _playBtn.Get();
    return b && b->gameObject().activeInHierarchy();
}

void Comics::Update() {
    auto* input = world().GetSystem<engine::Input>();
    if (!input || !input->GetBackKeyDown() || !playButtonShown()) return;
    engine::Log::Info(kCloseLog);
    _playBtn->Press();
}

void Comics::OnPlayClick() {
    // A click and the back key in the same frame must not start the race (and count the day) twice.
    if (played_) return;
    played_ = true;
    Audio::PlayAction(Audio::Action::OnClick);
    Progress::game().isComicsShowed = true;
    if (tutorialPlayClick && tutorialPlayClick()) return;
    Progress::statistics().days += 1;
    Game::LoadLevel(Game::Scene::Trip);
}
