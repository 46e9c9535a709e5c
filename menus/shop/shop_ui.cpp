/*
 * Holds the null-tolerant helpers of the shop slots and the two timed effects, the purchase flash
 * and the notice. The helpers skip handles that are empty, so a slot can leave out optional parts.
 * Both effects work alike: Play or Say sets the state and a timer, and Update advances it in
 * unscaled time, so they also run while the game's time is stopped.
 */
#include "menus/shop/shop_ui.h"

#include <algorithm>
#include <cmath>

#include "core/localization/localization_manager_drovik.h"
#include "engine/object/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "menus/interface_controllers_view.h"

namespace shop_ui {

void Show(const engine::Handle<engine::GameObject>& object, bool on) {
    if (object) object->SetActive(on);
}
bool Shown(const engine::Handle<engine::GameObject>& object) { return object && object->activeSelf(); }

void Rebind(const engine::Handle<engine::Button>& button, std::function<void()> onClick) {
    if (!button) return;
    // Slots can bind again at each refresh; without this, one press would run every closure bound
    // so far. The new closure must not be empty, since calling an empty std::function throws.
    button->onClick.RemoveAllListeners();
    // Any press in a shop also closes the hub's side panel.
    button->onClick.AddListener([f = std::move(onClick)] {
        InterfaceControllersView::OnSomethingClickedAct.Raise();
        f();
    });
}

void ShowButton(const engine::Handle<engine::Button>& button, bool on) {
    if (button) button->gameObject().SetActive(on);
}

void SetText(const engine::Handle<engine::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

void ShowBesideLabel(const engine::Handle<engine::Button>& button,
                     const engine::Handle<engine::GameObject>& picture, bool on) {
    // The picture is switched before the checks, so it follows the flag even when there is no
    // label to move.
    Show(picture, on);
    if (!button || !picture) return;
    engine::GameObject* label = button->gameObject().Find("Label");
    auto* labelRect = label ? label->GetComponent<engine::RectTransform>() : nullptr;
    auto* pictureRect = picture->GetComponent<engine::RectTransform>();
    auto* face = button->gameObject().GetComponent<engine::RectTransform>();
    if (!labelRect || !pictureRect || !face) return;
    constexpr float kEdge = 16, kGap = 3;  // the builder's inset of a label, and a gap after the picture
    // Both edges are measured from the button's left end, taking the picture's position as
    // relative to the button's centre. For a button 300 wide and a picture 50 wide at x = -110,
    // left is 150 - 110 - 25 = 15 and right is 65. The label then starts at 68 and ends 15 before
    // the right end.
    const float pictureLeft =
        face->rect().width / 2 + pictureRect->anchoredPosition().x - pictureRect->rect().width / 2;
    const float pictureRight = pictureLeft + pictureRect->rect().width;
    // Beside the picture the word may come as close to the right end as the picture is to the left
    // one; alone it is centred with the builder's insets.
    const float rightInset = on ? std::clamp(pictureLeft, 6.0f, kEdge) : kEdge;
    // Only the horizontal offsets change; the vertical ones are written back as they were. The
    // right offset is negative because it points inwards from the right edge.
    labelRect->SetOffsetMin({on ? pictureRight + kGap : kEdge, labelRect->offsetMin().y});
    labelRect->SetOffsetMax({-rightInset, labelRect->offsetMax().y});
}

}  // namespace shop_ui

void ShopPurchaseFlash::Play() {
    gameObject().SetActive(true);
    playing_ = true;
    t_ = 0;
}

void ShopPurchaseFlash::Update() {
    if (!playing_) return;
    t_ += static_cast<float>(world().clock().unscaledDeltaTime);
    const float k = std::clamp(t_ / length, 0.0f, 1.0f);
    // 1.5708 is a quarter turn, so the scale grows from 0.6 to 1.4, quickly at first and then
    // slowing. Halfway through, it is about 1.17 and the alpha is 0.75.
    const float scale = 0.6f + 0.8f * std::sin(k * 1.5708f);
    gameObject().transform().SetLocalScale({scale, scale, 1});
    if (auto* image = gameObject().GetComponent<engine::Image>()) image->SetAlpha(1 - k * k);
    if (k >= 1) {
        playing_ = false;
        gameObject().SetActive(false);
    }
}

void ShopNotice::Say(const std::string& key) {
    lastKey_ = key;
    left_ = showSeconds;
    if (text) {
        // A key without a translation is shown as it is, so the notice is never blank for that
        // reason.
        text->SetText(LocalizationManagerDrovik::LookUp(key).value_or(key));
        text->gameObject().SetActive(true);
    }
    // The previous notice left the text at alpha 0, so the new one has to start opaque.
    if (text) text->SetAlpha(1);
}

void ShopNotice::Update() {
    if (left_ <= 0) return;
    left_ -= static_cast<float>(world().clock().unscaledDeltaTime);
    // The text stays opaque until the last 0.4 seconds and then fades evenly: with 0.1 left, alpha
    // is 0.25. The step that takes the timer to zero or below still writes alpha 0, and after that
    // Update returns early.
    if (text) text->SetAlpha(std::clamp(left_ / 0.4f, 0.0f, 1.0f));
}

void ShopNotice::Tell(const engine::Handle<ShopNotice>& notice, const std::string& key) {
    if (notice) notice->Say(key);
}
