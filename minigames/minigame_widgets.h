#pragma once
// Widgets the mini-game screens share: counters with an icon, modal windows on a shade, labels
// from the text tables and the open-alone helper of a mini-game scene.
#include <string>

#include "engine/core/math.h"
#include "engine/object/component.h"
#include "engine/ui/ui_types.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace minigame_ui {

inline constexpr engine::Color kWhite{1, 1, 1, 1};
inline constexpr engine::Color kInk{0.176f, 0.165f, 0.196f, 1};
inline constexpr engine::Color kGold{1.0f, 0.84f, 0.25f, 1};

// Text from the text tables by key (the key itself is the English text).
engine::Text& Label(engine::GameObject& parent, const std::string& name, const std::string& key,
                    engine::Vec2 position, engine::Vec2 size, int fontSize, engine::Color color = kWhite,
                    bool bold = true, engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);
// A number in a dark box with an icon on its left; the returned text shows the number.
engine::Text& Counter(engine::GameObject& parent, const std::string& name, const std::string& icon,
                      engine::Vec2 position, engine::Vec2 size, engine::GameObject** iconObject = nullptr);
// A full-screen shade that takes every tap, with a card in the middle; returns the card.
engine::GameObject& Window(engine::GameObject& parent, const std::string& name, engine::Vec2 cardSize,
                           engine::GameObject** windowObject, const std::string& title = "");
engine::Button& TextButton(engine::GameObject& parent, const std::string& name, const std::string& key,
                           engine::Vec2 position, engine::Vec2 size, const std::string& sprite,
                           const std::string& icon = "");
engine::Button& IconButton(engine::GameObject& parent, const std::string& name, const std::string& icon,
                           engine::Vec2 position, float size, const std::string& sprite);

}  // namespace minigame_ui

// Opens a mini-game scene that was loaded on its own (--scene NAME) rather than over the menu:
// a camera, and the game opened again a moment after it closes.
class MiniGameSceneOpener : public engine::Component {
public:
    std::string sceneName;
    engine::Color background{0.05f, 0.1f, 0.18f, 1};
    engine::Handle<engine::GameObject> root;
    float reopenAfter = 1.5f;

    void Start() override;
    void Update() override;

private:
    bool alone_ = false;
    float closedFor_ = 0;
};
