#pragma once
// The office location of the menu hub: Bob trying on guns and suits.
namespace engine {
class GameObject;
class Scene;
class World;
}  // namespace engine

#include "menus/shop/shop_layout.h"

// Builds the office into a page of the hub (or of the scene "Office" started on its own): Bob on
// the page, the tabs and slots on the dock that rolls in from the right.
shop_layout::ShopPageParts BuildOfficePage(engine::GameObject& front, engine::GameObject& dock);
void BuildOfficeScene(engine::Scene& scene);
