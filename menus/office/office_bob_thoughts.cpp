/*
 * Plays two short clips by scaling the cloud's root, and swaps the picture between them. clipLeft_
 * links the parts: Play fills it, Update counts it down and Change waits for it to run out before
 * it shows the next cloud.
 */
#include "menus/office/office_bob_thoughts.h"

#include <algorithm>

#include "engine/object/game_object.h"
#include "engine/scene/world.h"

void OfficeBobThoughts::OnEnable() {
    _isOpened = false;
    // Play only records the clip here; zeroing the time skips the animation, so the cloud starts
    // out hidden.
    Play(HIDE_ANIM);
    clipLeft_ = 0;
    if (auto* root = _cloudRoot.Get()) root->transform().SetLocalScale({0, 0, 1});
}

void OfficeBobThoughts::Play(const char* clip) {
    lastClip_ = clip;
    clipLeft_ = kClipLength;
}

void OfficeBobThoughts::Update() {
    if (clipLeft_ <= 0) return;
    clipLeft_ = std::max(0.0f, clipLeft_ - world().clock().unscaledDeltaTime);
    float k = 1 - clipLeft_ / kClipLength;
    // Showing reaches full size early, at about 0.22 of the 0.25 seconds, and min holds it there;
    // hiding shrinks evenly.
    float scale = lastClip_ == SHOW_ANIM ? std::min(1.0f, k * 1.15f) : 1 - k;
    if (auto* root = _cloudRoot.Get()) root->transform().SetLocalScale({scale, scale, 1});
}

void OfficeBobThoughts::EnableThought(const std::string& name) {
    for (auto& t : types)
        if (t.cloud) t.cloud->SetActive(t.type == name);
    currentThought = name;
}

engine::Routine OfficeBobThoughts::Change(std::string name) {
    if (currentThought != "Vektar" && _isOpened) {
        Play(HIDE_ANIM);
        _isOpened = false;
    }
    // Also waits out a hide begun by an earlier change that ChangeThought stopped.
    co_await engine::WaitWhile([this] { return clipPlaying(); });
    EnableThought(name);
    Play(SHOW_ANIM);
    _isOpened = true;
}

void OfficeBobThoughts::ChangeThought(const std::string& name, bool show) {
    if (IsRunning(change_)) StopRoutine(change_);
    if (show && name != "Vektar") {
        change_ = StartRoutine(Change(name));
    } else if (show) {
        currentThought = name;
        _isOpened = false;
        Play(HIDE_ANIM);
    } else if (_isOpened) {
        _isOpened = false;
        Play(HIDE_ANIM);
    }
}
