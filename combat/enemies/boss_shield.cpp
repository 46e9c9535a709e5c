/*
 * Keeps a shield at an offset from its owner and cycles it between closed and open. Init must
 * follow Awake, since it hides the shield by zeroing the scale that Awake records. Update then
 * counts the closed time and starts Animate to open it, TakeDamage starts Animate to close it, and
 * the count begins again once that closing ends.
 */
#include "combat/enemies/boss_shield.h"

#include "combat/combat_link.h"
#include "combat/enemies/enemy_controller.h"
#include "core/audio/audio.h"
#include "core/audio/audio_action.h"
#include "engine/time/frame_clock.h"

void BossShield::Awake() {
    _originalScale = transform().localScale();
    OnMessage(combat::kAddDamage, [this](const std::any& a) {
        if (auto* d = combat::AsDamage(a)) AddDamage(*d);
    });
}

void BossShield::Init(EnemyController* owner, engine::Vec3 offset) {
    _originalOffset = _offset = offset;
    _owner = owner;
    attached_ = true;
    transform().SetLocalScale({0, 0, 0});
}

void BossShield::OnEnable() {
    if ((playerDie_ = CombatLink::Race().PlayerOnDie()))
        playerDieToken_ = playerDie_->Add([this] { SoundOff(); });
    _isEnabled = false;
    _isMoving = false;
    timeCounter = 0;
    _health = _baseHealth;
    closingEndsAt_ = -1;
}

void BossShield::OnDisable() {
    // A reused shield can come on before Init runs again; with this cleared, Update ignores the
    // previous owner still held in _owner.
    attached_ = false;
    // playerDie_ is a raw pointer, so it is used only while the race still hands out that same
    // event.
    if (playerDie_ && CombatLink::Race().PlayerOnDie() == playerDie_) playerDie_->Remove(playerDieToken_);
    playerDie_ = nullptr;
    SoundOff();
}

void BossShield::SoundOff() {
    if (AudioAction* a = snd.Get()) a->Stop();
    snd.Reset();
}

void BossShield::OnOwnerDeath() {
    SoundOff();
    gameObject().SetActive(false);
}

void BossShield::Update() {
    EnemyController* owner = _owner.Get();
    if (!attached_) return;  // not given an owner yet
    if (!owner || !owner->gameObject().activeInHierarchy()) {
        OnOwnerDeath();
        return;
    }
    if (!_isEnabled && !_isMoving) {
        timeCounter += engine::Time::DeltaTime();
        if (timeCounter >= _delay) {
            snd = Audio::PlayAction(AudioCue::OnShieldOpen);
            timeCounter = 0;
            _health = _baseHealth;
            StartRoutine(Animate(true, false));
        }
    }
    transform().SetPosition(owner->transform().position() + _offset);
}

void BossShield::TakeDamage(float dmg) {
    // Hits during the opening do nothing, because _isEnabled turns true only when that animation
    // ends.
    if (!_isEnabled) return;
    _health -= dmg;
    // Exactly zero keeps it open: with 100 health, two hits of 50 leave 0 and the next one closes
    // it.
    if (_health < 0) {
        SoundOff();
        // The closing ends one second after the first hit below zero, however many follow.
        if (closingEndsAt_ < 0) StartRoutine(Animate(false, false));
    }
}

engine::Routine BossShield::Animate(bool open, bool death) {
    _isMoving = true;
    if (!open) closingEndsAt_ = engine::Time::GameTime() + 1;
    engine::Vec3 startScale = transform().localScale(), startOffset = _offset;
    engine::Vec3 targetScale = open ? _originalScale : engine::Vec3{0, 0, 0};
    engine::Vec3 targetOffset = open ? _originalOffset : engine::Vec3{0, 0, 0};
    float time = 0;
    while (true) {
        time += engine::Time::DeltaTime();
        // Clamped so the last step lands on the target: with 0.4 s frames time runs 0.4, 0.8, 1.2
        // and k ends at 1.
        float k = engine::math::Clamp01(time);
        transform().SetLocalScale(startScale + (targetScale - startScale) * k);
        if (!death) _offset = startOffset + (targetOffset - startOffset) * k;
        if (time >= 1) break;
        co_await engine::WaitFrame();
    }
    _isMoving = false;
    _isEnabled = open;
    if (!open) closingEndsAt_ = -1;
    if (death) gameObject().SetActive(false);
}
