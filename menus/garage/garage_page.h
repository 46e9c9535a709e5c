#pragma once
// The garage location of the menu hub: the active car on its stand, its upgrades and the cars.
namespace engine {
class GameObject;
class Scene;
}  // namespace engine

#include "menus/shop/shop_layout.h"

// The stand on the page, the tabs and slots on the dock that rolls in from the right.
shop_layout::ShopPageParts BuildGaragePage(engine::GameObject& front, engine::GameObject& dock);
void BuildGarageScene(engine::Scene& scene);
