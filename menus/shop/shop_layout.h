#pragma once
// Layout helpers of the shop pages (garage, office, playroom): canvas units of the 1920×1080
// menu canvas, y up, positions from the parent's centre. Sprites come from the UI kit and from
// content/sprites/shop/.
#include <string>

#include "engine/core/math.h"
#include "engine/ui/ui_types.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Scene;
class Text;
}  // namespace engine
class ShopNotice;
class ShopPurchaseFlash;

namespace shop_layout {

inline constexpr engine::Color kInk{0.16f, 0.18f, 0.24f, 1};
inline constexpr engine::Color kWhite{1, 1, 1, 1};
inline constexpr engine::Color kGold{1.0f, 0.8f, 0.25f, 1};

engine::GameObject& Rect(engine::GameObject& parent, const std::string& name, engine::Vec2 position,
                         engine::Vec2 size);
engine::Image& Picture(engine::GameObject& parent, const std::string& name, const std::string& sprite,
                       engine::Vec2 position, engine::Vec2 size, bool keepAspect = true);
engine::Image& Panel(engine::GameObject& parent, const std::string& name, const std::string& sprite,
                     engine::Vec2 position, engine::Vec2 size, engine::Color color = engine::Color::White());
// A label: key is a localisation key (or empty with text as given).
engine::Text& Label(engine::GameObject& parent, const std::string& name, const std::string& key,
                    const std::string& text, engine::Vec2 position, engine::Vec2 size, int fontSize,
                    bool bold = true, engine::Color color = kInk,
                    engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);
engine::Button& Button(engine::GameObject& parent, const std::string& name, engine::Vec2 position,
                       engine::Vec2 size, const std::string& sprite, const std::string& labelKey,
                       const std::string& icon = "", int labelSize = 34);
// A round icon button ("i", arrows).
engine::Button& IconButton(engine::GameObject& parent, const std::string& name, engine::Vec2 position,
                           float size, const std::string& sprite, const std::string& icon);
// The flash a slot plays after a purchase (hidden until played).
ShopPurchaseFlash& Flash(engine::GameObject& parent, engine::Vec2 position, engine::Vec2 size);
// The page's notice banner.
ShopNotice& Notice(engine::GameObject& page, engine::Vec2 position);
// A horizontal bar: track and a filled image (returned).
engine::Image& Bar(engine::GameObject& parent, const std::string& name, engine::Vec2 position,
                   engine::Vec2 size, engine::Color fill);

// What a page gives the hub: the badges of its two tabs (hidden until the badges show them).
struct ShopPageParts {
    engine::GameObject* firstTabBadge = nullptr;
    engine::GameObject* secondTabBadge = nullptr;
};
// A tab button with its inactive look (returned through inactive) and its badge.
engine::Button& Tab(engine::GameObject& parent, const std::string& name, const std::string& key,
                    engine::Vec2 position, engine::Image** inactive, engine::GameObject** badge);

// A page started on its own (`--scene Garage`): camera, canvas, the location's background and the
// returned page rect; the counters of coins and keys stand at its top.
engine::GameObject& StandalonePage(engine::Scene& scene, const std::string& name,
                                   const std::string& background);

}  // namespace shop_layout
