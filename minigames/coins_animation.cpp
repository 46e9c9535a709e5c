#include "minigames/coins_animation.h"

#include "core/audio/audio.h"
#include "core/audio/audio_action.h"
#include "core/energy/game_energy.h"
#include "core/progress/progress.h"
#include "engine/object/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builder.h"
#include "minigames/coin_animation_item.h"

int CoinsAnimation::GetCoinsCount(int value) {
    switch (value) {
        case 50: return 10;
        case 150: return 15;
        case 250:
        case 350: return 25;
        default: return value;
    }
}

int CoinsAnimation::IconCount(int amount, bool hidden, bool isCoin) {
    if (hidden) return isCoin ? kHiddenCoinIcons : kHiddenFuelIcons;
    return GetCoinsCount(amount);
}

void CoinsAnimation::Setup(int coinsGot, bool hidden, bool isCoin) {
    countCoints = coinsGot;
    engine::Vec3 start = pointA ? pointA->transform().position() : transform().position();
    StartRoutine(Spawn(coinsGot, start, hidden, isCoin));
}

void CoinsAnimation::StopMusic() {
    if (AudioAction* a = audioAction.Get()) a->Stop();
    isPlaying = false;
}

CoinAnimationItem& CoinsAnimation::TakeIcon() {
    while (!pool.empty()) {
        CoinAnimationItem* icon = pool.back().Get();
        pool.pop_back();
        if (icon) return *icon;
    }
    engine::GameObject* object = nullptr;
    if (!coinPrefab.empty()) object = world().Instantiate(coinPrefab, &gameObject());
    if (!object) {
        auto& image = engine::UiBuild::MakeImage(gameObject(), "Coin", {.size = {iconSize, iconSize}},
                                                 {.sprite = coinSprite, .sliced = false});
        object = &image.gameObject();
    }
    object->SetActive(false);
    return object->GetOrAddComponent<CoinAnimationItem>();
}

engine::Routine CoinsAnimation::Spawn(int coinsGot, engine::Vec3 start, bool hidden, bool isCoin) {
    int count = IconCount(coinsGot, hidden, isCoin);
    totalCountOfCoins = countCoints;
    countOfCoinsFlying = 0;
    countOfCoinsFlyingTotal = 0;
    engine::Vec3 finish = pointB ? pointB->transform().position() : transform().position();
    engine::Random& rng = random ? *random : world().random();
    std::vector<engine::Handle<CoinAnimationItem>> icons;
    for (int i = 0; i < count; ++i) {
        CoinAnimationItem& icon = TakeIcon();
        if (hidden)
            if (auto* image = icon.gameObject().GetComponent<engine::Image>())
                image->SetSprite(isCoin ? coinSprite : fuelSprite);
        ++countOfCoinsFlying;
        engine::Handle<CoinsAnimation> self = this;
        icon.Init(
            start, finish,
            [self](CoinAnimationItem& item, int amount, int iconCount, bool coin) {
                if (CoinsAnimation* emitter = self.Get())
                    emitter->OnIconLanded(item, amount, iconCount, coin);
            },
            count == 1, count / 5, countCoints, count, isCoin, hidden, rng);
        icons.push_back(&icon);
    }
    countOfCoinsFlyingTotal = countOfCoinsFlying;
    for (size_t i = 0; i < icons.size(); ++i) {
        if (i > 0) co_await engine::WaitSeconds(kSpawnInterval);
        if (CoinAnimationItem* icon = icons[i].Get()) icon->gameObject().SetActive(true);
    }
}

void CoinsAnimation::OnIconLanded(CoinAnimationItem& icon, int amount, int iconCount, bool isCoin) {
    int share = iconCount > 0 ? amount / iconCount : 0;
    if (countOfCoinsFlying == countOfCoinsFlyingTotal && (!audioAction || audioAction->Finished())) {
        isPlaying = true;
        audioAction = Audio::PlayAction(Audio::Action::OnHiddenScore);
        if (AudioAction* a = audioAction.Get()) {
            if (!a->clips.empty()) {
                a->clips[0].loop = true;
                a->StopAndPlay();
            }
        }
    }
    --countOfCoinsFlying;
    if (creditSavedState) {
        if (isCoin) {
            Progress::game().currency += share;
        } else if (share > 0) {
            GameEnergy::AddFuel(share);
        } else if (countOfCoinsFlying == 3) {
            GameEnergy::AddFuel(1);  // a fuel reward below one unit per icon still gives one unit
        }
        if (engine::Text* t = text.Get()) t->SetText(std::to_string(Progress::game().currency));
        if (engine::Text* t = textFuel.Get()) t->SetText(std::to_string(Progress::gameEnergy().energy));
    }
    pool.push_back(&icon);
    if (countOfCoinsFlying == 0) {
        StopMusic();
        if (OnAnimationFinished) OnAnimationFinished();
        if (isCoin && creditSavedState && iconCount > 0) {
            Progress::game().currency += amount % iconCount;
            if (engine::Text* t = text.Get()) t->SetText(std::to_string(Progress::game().currency));
        }
    }
}
