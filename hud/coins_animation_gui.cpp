#include "hud/coins_animation_gui.h"

#include <cmath>
#include <optional>
#include <string>

#include "core/audio/audio.h"
#include "core/audio/audio_action.h"
#include "core/progress/progress.h"
#include "engine/core/random.h"
#include "engine/object/game_object.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/time/frame_clock.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "hud/hud_race.h"

using engine::Vec2;
using engine::Vec3;

namespace {
// World points to the local points of a parent, an affine map found from three points: a swarm
// moves every picture each frame, all under one parent, so the map is found once a frame.
struct WorldToLocal {
    const engine::GameObject* parent = nullptr;
    Vec3 origin, alongX, alongY;

    explicit WorldToLocal(const engine::GameObject* p) : parent(p) {
        if (!p) {
            alongX = {1, 0, 0};
            alongY = {0, 1, 0};
            return;
        }
        const engine::Transform& t = p->transform();
        origin = t.InverseTransformPoint({0, 0, 0});
        alongX = t.InverseTransformPoint({1, 0, 0}) - origin;
        alongY = t.InverseTransformPoint({0, 1, 0}) - origin;
    }
    Vec3 operator()(Vec2 world) const { return origin + alongX * world.x + alongY * world.y; }
};
}  // namespace

int CoinsAnimationGUI::PicturesFor(int amount) {
    switch (amount) {
        case 100:
        case 200:
        case 300:
        case 400:
        case 500:
        case 1000: return 20;
        case 250:
        case 2500: return 25;
        case 7000: return 35;
        case 10: return 10;
        default: return 15;
    }
}

void CoinsAnimationGUI::SetStartPoint(Vec2 worldPosition) {
    auto* a = pointA.Get();
    if (!a) return;
    Vec2 screen = worldPosition;
    if (auto* cam = engine::Camera::main()) {
        Vec3 v = cam->WorldToViewportPoint(Vec3(worldPosition, 0));
        Vec2 size = engine::Camera::ScreenSize();
        screen = {v.x * size.x, v.y * size.y};
    }
    a->transform().SetPosition(Vec3(screen, 0));
}

void CoinsAnimationGUI::Setup(int coinsGot, bool isCoin, std::function<void()> onAnimFinished,
                              bool doubleSpeed) {
    // A flight still in the air lands at once with its full amount before the next one starts.
    while (!flying_.empty()) Land(flying_.size() - 1);
    onFinished_ = std::move(onAnimFinished);
    doubleSpeed_ = doubleSpeed;
    isCoin_ = isCoin;
    amount_ = std::max(0, coinsGot);
    pictures_ = PicturesFor(amount_);
    landed_ = credited_ = 0;
    auto* a = pointA.Get();
    Vec3 start = a ? a->transform().position() : Vec3{};
    auto& random = world().random();
    int size = pictures_ / 5;
    // Every earlier flight has landed, so the idle pictures are taken in order: each one after
    // the last one taken.
    size_t next = 0;
    for (int i = 0; i < pictures_; ++i) {
        engine::GameObject* picture = nullptr;
        while (next < coins.size() && !picture) {
            auto* o = coins[next++].Get();
            if (o && !o->activeSelf()) picture = o;
        }
        Flying f;
        f.picture = picture;
        if (picture) f.rect = engine::RectTransform::Of(*picture);
        f.angle = random.Range(0.0f, 2 * engine::kPi) - engine::kPi;
        f.direction = {std::cos(f.angle), std::sin(f.angle)};
        f.position = {start.x, start.y};
        float base = random.Range((size / 1.6f + 1) * k, (size / 1.6f + 2) * k);
        f.speed = (doubleSpeed ? 4.5f : 3.0f) * base;
        if (picture) picture->transform().SetPosition(start);
        flying_.push_back(f);
    }
    flyingCount_ = static_cast<int>(flying_.size());
    if (flying_.empty() && onFinished_) {
        auto done = std::move(onFinished_);
        done();
    }
}

void CoinsAnimationGUI::Update() {
    if (flying_.empty()) {
        if (punch_ > 0) {
            punch_ = std::max(0.0f, punch_ - engine::Time::DeltaTime());
            float s = 1 + 0.2f * std::min(1.0f, punch_ / 0.3f);
            if (auto* t = shakeTarget.Get()) t->transform().SetLocalScale({s, s, 1});
        }
        return;
    }
    // One more picture joins the swarm each frame.
    for (auto& f : flying_)
        if (!f.active) {
            f.active = true;
            if (auto* p = f.picture.Get()) p->SetActive(true);
            break;
        }
    float dt = engine::Time::DeltaTime();
    float realDt = engine::Time::UnscaledDeltaTime();
    auto* b = pointB.Get();
    Vec3 target3 = b ? b->transform().position() : Vec3{};
    Vec2 target{target3.x, target3.y};
    std::optional<WorldToLocal> toLocal;
    for (size_t i = 0; i < flying_.size();) {
        Flying& f = flying_[i];
        if (!f.active) {
            ++i;
            continue;
        }
        // The picture through its rect when it has one: one look-up instead of two.
        engine::RectTransform* rect = f.rect.Get();
        engine::GameObject* p = rect ? &rect->gameObject() : f.picture.Get();
        // A flight keeps each picture's place itself; one without a picture flies from the target.
        Vec2 pos = p ? f.position : target;
        f.clock += 2 * realDt;
        if (f.part == 0 && f.clock > 0.69f) f.part = 1;
        bool landed = false;
        if (f.part == 0) {
            f.speed = std::max(0.1f * k, (f.speed - 0.2f * k) / 1.3f);
            pos += f.direction * (f.speed * dt);
        } else {
            f.speed += 0.2f * k * (doubleSpeed_ ? 1.5f : 1.0f);
            Vec2 to = target - pos;
            float distance = to.Length();
            float step = f.speed * dt;
            // A step that reaches the counter lands, so a slow frame rate never overshoots forever.
            if (distance < 20 * (k / 100) || step >= distance) {
                landed = true;
            } else {
                pos += to * (step / distance);
            }
        }
        if (landed) {
            Land(i);
            continue;
        }
        f.position = pos;
        if (p) {
            if (!toLocal || toLocal->parent != p->parent()) toLocal.emplace(p->parent());
            // The swarm places its pictures itself: the layout pass needn't visit them.
            if (rect)
                rect->MoveLaidOut((*toLocal)(pos));
            else
                p->transform().SetLocalPosition((*toLocal)(pos));
        }
        ++i;
    }
}

void CoinsAnimationGUI::Land(size_t index) {
    Flying f = flying_[index];
    flying_.erase(flying_.begin() + static_cast<long>(index));
    if (auto* p = f.picture.Get()) p->SetActive(false);
    if (landed_ == 0 && !sound_.Get()) sound_ = Audio::PlayAction(Audio::Action::OnHiddenScore);
    ++landed_;
    flyingCount_ = static_cast<int>(flying_.size());
    int share = pictures_ > 0 ? amount_ / pictures_ : 0;
    if (landed_ == pictures_) share = amount_ - credited_;
    credited_ += share;
    if (isCoin_) {
        if (shake) {
            if (auto* t = text.Get()) {
                int shown = 0;
                try {
                    shown = std::stoi(t->text());
                } catch (...) {}
                t->SetText(std::to_string(shown + share));
            }
            punch_ = 0.3f;
        } else {
            HudRace::Current().CollectEnemyCoins(share);
        }
    } else {
        Progress::gameEnergy().energy += share;
    }
    if (flying_.empty()) {
        StopSound();
        if (onFinished_) {
            auto done = std::move(onFinished_);
            onFinished_ = nullptr;
            done();
        }
    }
}

void CoinsAnimationGUI::StopSound() {
    if (auto* s = sound_.Get()) s->Stop();
    sound_.Reset();
}

void CoinsAnimationGUI::OnDisable() { StopSound(); }
