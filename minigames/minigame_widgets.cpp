/*
 * Builds the shared interface pieces of the mini-games out of the engine's image, text and button
 * makers, and keeps a mini-game scene usable when it runs without the menu. The builders hold no
 * state: each one adds objects under the given parent and returns the part the caller goes on to
 * use. The opener decides once, in Start, whether its scene runs alone, and its Update acts only
 * in that case.
 */
#include "minigames/minigame_widgets.h"

#include "core/localization/localization_manager_drovik.h"
#include "engine/object/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builder.h"

using engine::GameObject;
using engine::Vec2;
using engine::UiBuild::MakeButton;
using engine::UiBuild::MakeImage;
using engine::UiBuild::MakeText;

namespace minigame_ui {

// A key with at least one Latin letter is also passed on as the table key. "x2" therefore counts
// as words, while "25" or "+" gets an empty key and stays plain text.
engine::Text& Label(GameObject& parent, const std::string& name, const std::string& key, Vec2 position,
                    Vec2 size, int fontSize, engine::Color color, bool bold, engine::TextAnchor alignment) {
    // Numbers and signs are shown as they are; words come from the text tables.
    bool words =
        key.find_first_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz") != std::string::npos;
    return MakeText(parent, name, {.position = position, .size = size},
                    {.text = key,
                     .key = words ? key : std::string(),
                     .size = fontSize,
                     .color = color,
                     .alignment = alignment,
                     .font = bold ? engine::FontStyle::Bold : engine::FontStyle::Regular,
                     .bestFit = true});
}

engine::Text& Counter(GameObject& parent, const std::string& name, const std::string& icon, Vec2 position,
                      Vec2 size, GameObject** iconObject) {
    auto& box = MakeImage(parent, name, {.position = position, .size = size},
                          {.sprite = "ui/panel_dark", .color = {1, 1, 1, 0.9f}});
    // For a box of 200 x 64 the icon is 50 wide with its centre at -69, so it starts 6 units
    // inside the left edge. The value is then 126 wide around x = 25, which leaves 6 units after
    // the icon and 12 at the right edge.
    float iconSize = size.y - 14;
    auto& image = MakeImage(box.gameObject(), "Icon",
                            {.position = {-size.x / 2 + iconSize / 2 + 6, 0}, .size = {iconSize, iconSize}},
                            {.sprite = icon, .sliced = false});
    image.preserveAspect = true;
    if (iconObject) *iconObject = &image.gameObject();
    return MakeText(box.gameObject(), "Value",
                    {.position = {iconSize / 2, 0}, .size = {size.x - iconSize - 24, size.y - 10}},
                    {.text = "0",
                     .size = static_cast<int>(size.y * 0.5f),
                     .color = kWhite,
                     .font = engine::FontStyle::Bold,
                     .bestFit = true});
}

GameObject& Window(GameObject& parent, const std::string& name, Vec2 cardSize, GameObject** windowObject,
                   const std::string& title) {
    auto& shade = MakeImage(parent, name, engine::StretchRect(),
                            {.sprite = "ui/shade", .color = {0, 0, 0, 0.62f}, .raycastTarget = true});
    // The caller gets two objects: the shade through windowObject, to show or hide the whole
    // window, and the card as the result, to put content on.
    if (windowObject) *windowObject = &shade.gameObject();
    auto& card = MakeImage(shade.gameObject(), "Card", {.size = cardSize}, {.sprite = "ui/panel"});
    if (!title.empty()) {
        // The header is made before the title, so the title comes after it among the card's
        // children. On a card 800 high it spans 290 to 410, 10 units past the card's top edge at
        // 400.
        MakeImage(card.gameObject(), "Header",
                  {.position = {0, cardSize.y / 2 - 50}, .size = {cardSize.x, 120}},
                  {.sprite = "ui/panel_header"});
        Label(card.gameObject(), "Title", title, {0, cardSize.y / 2 - 48}, {cardSize.x - 120, 96}, 54);
    }
    return card.gameObject();
}

engine::Button& TextButton(GameObject& parent, const std::string& name, const std::string& key, Vec2 position,
                           Vec2 size, const std::string& sprite, const std::string& icon) {
    auto& button = MakeButton(parent, name, {.position = position, .size = size},
                              {.sprite = sprite,
                               .label = key,
                               .labelKey = key,
                               .labelSize = static_cast<int>(size.y * 0.36f),
                               .icon = icon});
    // The label starts at 0.36 of the button's height, cut to a whole number (25 for a height of
    // 70). Best fit is switched on afterwards for the texts found under the button.
    for (auto* text : button.gameObject().GetComponentsInChildren<engine::Text>(true)) text->bestFit = true;
    return button;
}

engine::Button& IconButton(GameObject& parent, const std::string& name, const std::string& icon,
                           Vec2 position, float size, const std::string& sprite) {
    return MakeButton(parent, name, {.position = position, .size = {size, size}},
                      {.sprite = sprite, .icon = icon});
}

}  // namespace minigame_ui

void MiniGameSceneOpener::Start() {
    // When the scene was loaded over another one, the active scene has a different name; the
    // opener then adds no camera and never reopens the game.
    alone_ = world().activeSceneName() == sceneName;
    if (!alone_) return;
    if (engine::Scene* scene = gameObject().scene()) engine::UiBuild::MakeCamera(*scene, background);
    // Called for its effect, not its result: the language has to be in place before the texts are
    // looked up again on the next line.
    LocalizationManagerDrovik::instance();  // the saved language, as the start-up would have chosen
    engine::Text::RelocalizeAll();
}

void MiniGameSceneOpener::Update() {
    GameObject* r = root.Get();
    if (!alone_ || !r) return;
    if (r->activeSelf()) {
        closedFor_ = 0;
        return;
    }
    // Counts only while the root is inactive and starts from 0 after each closing, so with the
    // default the game comes back after 1.5 seconds of world time.
    closedFor_ += static_cast<float>(world().clock().deltaTime);
    if (closedFor_ >= reopenAfter) r->SetActive(true);
}
