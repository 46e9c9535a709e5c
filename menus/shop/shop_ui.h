#pragma once
// Small pieces the shop slots share: showing and hiding optional objects, rebinding a button to
// one closure, the flash a slot plays after a purchase, and the notice that says on screen why a
// purchase could not be paid.
#include <functional>
#include <string>

#include "engine/core/handle.h"
#include "engine/object/component.h"
#include "engine/time/routine.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace shop_ui {

void Show(const engine::Handle<engine::GameObject>& object, bool on);
bool Shown(const engine::Handle<engine::GameObject>& object);
// Every earlier listener goes, then the one closure is added.
void Rebind(const engine::Handle<engine::Button>& button, std::function<void()> onClick);
void ShowButton(const engine::Handle<engine::Button>& button, bool on);
void SetText(const engine::Handle<engine::Text>& text, const std::string& value);
// Shows or hides a picture laid on a button's left side (a price coin), and lets the button's
// label start right of it while it shows, or span the button again when it is hidden, so a long
// word never runs under the picture.
void ShowBesideLabel(const engine::Handle<engine::Button>& button,
                     const engine::Handle<engine::GameObject>& picture, bool on);

}  // namespace shop_ui

// The purchase animation of a slot: its object comes on, pops and fades, and goes off again when
// the animation has ended (real time, checked once a frame).
class ShopPurchaseFlash : public engine::Component {
public:
    float length = 0.7f;
    void Play();
    bool isPlaying() const { return playing_; }
    void Update() override;

private:
    bool playing_ = false;
    float t_ = 0;
};

// A banner that tells why a purchase was not made ("NOT ENOUGH COINS", "NOT ENOUGH KEYS"); one
// per page, kept on an object that stays active (the text comes and fades).
class ShopNotice : public engine::Component {
public:
    engine::Handle<engine::Text> text;
    float showSeconds = 2.2f;
    // Shows the localised text of the key.
    void Say(const std::string& key);
    const std::string& lastKey() const { return lastKey_; }
    void Update() override;
    // Says it when there is a notice.
    static void Tell(const engine::Handle<ShopNotice>& notice, const std::string& key);

private:
    std::string lastKey_;
    float left_ = 0;
};
