/*
 * Builds the garage page out of objects and wires its models, views and containers together. The
 * car stand and the notice go on the front object, the tabs, upgrade rows and car cards on the
 * dock. Rows and cards are made per slot, and each holds the pictures and words of every shop
 * item, so a slot is not tied to one item. The garage object stays switched off until the wiring
 * is done. The views get plain references to the parts made here, so a part must exist before it
 * is handed over.
 */
#include "menus/garage/garage_page.h"

#include <string>

#include "core/shop/shop_manager.h"
#include "engine/object/game_object.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builder.h"
#include "menus/garage/garage_car_art.h"
#include "menus/garage/garage_car_model.h"
#include "menus/garage/new_garage_car_container.h"
#include "menus/garage/new_garage_cars_model.h"
#include "menus/garage/new_garage_cars_view.h"
#include "menus/garage/new_garage_upgrade_container.h"
#include "menus/garage/new_garage_upgrades_model.h"
#include "menus/garage/new_garage_upgrades_view.h"
#include "menus/garage/new_garage_view.h"
#include "menus/shop/shop_layout.h"
#include "menus/shop/shop_ui.h"

using namespace engine;
namespace sl = shop_layout;

namespace {

// Used for the rows and the cards alike, and the positions below are fitted to it: a sixth card
// would be centred at x 985, beyond the screen's edge at 960.
constexpr int kSlots = 5;
const Vec2 kStand{-600, 20};
// The cars' wheels end 165 units below the stand's centre (content/menus/garage_cars.json); the
// lift's deck starts a third of the way down its picture, so the lift sits where that deck meets them.
constexpr float kWheelsBelowStand = 165;
constexpr float kLiftHeight = 120;

// Makes one upgrade row and adds its container to the view. The order of creation matters, because
// later objects lie over earlier ones.
void BuildUpgradeRow(GameObject& panel, int slot, NewGarageUpgradesView& view) {
    // Slot 0 gives 205 and slot 4 gives -235. The rows are 100 high and 110 apart, which leaves a
    // gap of 10.
    const float y = 205 - 110.0f * static_cast<float>(slot);
    // The container sits on a small holder next to the row, not inside it, so switching the row
    // off does not switch off the container.
    GameObject& holder = sl::Rect(panel, "UpgradeSlot" + std::to_string(slot), {0, 0}, {1, 1});
    auto& c = holder.AddComponent<NewGarageUpgradeContainer>();
    GameObject& row =
        sl::Panel(panel, "Row" + std::to_string(slot), "shop/card", {330, y - 20}, {1060, 100}).gameObject();
    // One entry per upgrade, with its icon and name; the description text joins the same entry
    // further down.
    for (const auto& kind : ShopManager::instance().upgrades) {
        NewGarageUpgradeContainer::ItemType type{kind.name, {}};
        type.items.push_back(
            &sl::Picture(row, "Icon_" + kind.name, "shop/upgrade_" + kind.name, {-460, 0}, {96, 96})
                 .gameObject());
        // The name takes the room from the icon to the first star, so long words keep their size.
        type.items.push_back(&sl::Label(row, "Name_" + kind.name, "UPGRADE " + kind.name, "", {-265, 0},
                                        {278, 60}, 34, true, sl::kInk, TextAnchor::MiddleLeft)
                                  .gameObject());
        c.types.push_back(std::move(type));
    }
    // Each gold star is made after the empty one and at the same place, so it covers it when
    // visible. The stars run from x -90 to 158 in steps of 62.
    for (int i = 0; i < 5; ++i) {
        const Vec2 p{-90 + 62.0f * static_cast<float>(i), 0};
        c._silverStarsList[i] =
            &sl::Picture(row, "StarEmpty" + std::to_string(i), "shop/star_empty", p, {56, 56}).gameObject();
        c._goldStarsList[i] =
            &sl::Picture(row, "Star" + std::to_string(i), "shop/star_gold", p, {56, 56}).gameObject();
    }
    c._buttonUpgrade = &sl::Button(row, "Upgrade", {330, 0}, {250, 86}, "ui/button_green", "");
    // Coin and price are children of the button, so they vanish with it.
    c._coinGameObject =
        &sl::Picture(c._buttonUpgrade->gameObject(), "Coin", "ui/icon_coin", {-80, 2}, {50, 50}).gameObject();
    c._textPrice = &sl::Label(c._buttonUpgrade->gameObject(), "Price", "", "0", {28, 2}, {160, 64}, 40, true,
                              sl::kWhite);
    // Shares its centre with the upgrade button, so the two are meant to take turns.
    c._maxGameObject = &sl::Picture(row, "Max", "shop/max_mark", {330, 0}, {220, 86}).gameObject();
    c._buttonInfo = &sl::IconButton(row, "Info", {490, 0}, 70, "ui/button_blue", "shop/icon_info");
    // The description opens over the name and the stars only: the icon, the price and the info
    // button that closes it stay in view.
    GameObject& description =
        sl::Panel(row, "Description", "ui/panel_dark", {-107, 0}, {594, 104}).gameObject();
    // A second pass is needed because the texts are children of the description panel, and that
    // panel has to come after the names and stars to cover them. It spans x -404 to 190, past the
    // last star's edge at 186 and short of the upgrade button at 205.
    for (auto& type : c.types) {
        Text& t = sl::Label(description, "Text_" + type.name, "ABOUT " + type.name, "", {0, 0}, {564, 96}, 30,
                            false, sl::kWhite);
        type.items.push_back(&t.gameObject());
    }
    description.SetActive(false);
    c.descriptionPanel = &description;
    c._upgradeAnimation = &sl::Flash(row, {-120, 0}, {360, 200});
    // The slots are all registered as Armor here; the type in this pair says nothing about the
    // slot's place in the list.
    view._containers.push_back({NewGarageUpgradesModel::UpgradeType::Armor, &c});
}

// Makes one car card in the same way as an upgrade row: a separate holder for the container, an
// entry per shop car, and a description added in a second pass.
void BuildCarCard(GameObject& panel, int slot, NewGarageCarsView& view) {
    GameObject& holder = sl::Rect(panel, "CarSlot" + std::to_string(slot), {0, 0}, {1, 1});
    auto& c = holder.AddComponent<NewGarageCarContainer>();
    // The cards are 214 wide and 226 apart: slot 0 is centred at x -145, slot 4 at 759.
    GameObject& card = sl::Panel(panel, "Card" + std::to_string(slot), "shop/card",
                                 {-145 + 226.0f * static_cast<float>(slot), -70}, {214, 430})
                           .gameObject();
    for (const auto& car : ShopManager::instance().cars) {
        NewGarageCarContainer::ItemType type{car.name, {}};
        // The card shows the car in its race art, bare.
        GameObject& picture = sl::Rect(card, "Picture_" + car.name, {0, 110}, {196, 150});
        // A car without a layout gives nullptr; its picture area stays empty, but the name and
        // description are still made. The scale brings a 600 by 360 car down to 186 by about 112,
        // which fits the 196 by 150 area.
        if (GarageCarModel* model = BuildGarageCar(picture, NewGarageCarsModel::GetCarNumber(car.name)))
            model->gameObject().transform().SetLocalScale({0.31f, 0.31f, 1});
        type.items.push_back(&picture);
        type.items.push_back(
            &sl::Label(card, "Name_" + car.name, "", car.name, {0, 10}, {196, 46}, 30).gameObject());
        c.types.push_back(std::move(type));
    }
    // The tint has an alpha of 0, so the badge itself is not seen and serves to group the coin and
    // the price. Taking no raycasts, it does not catch clicks either.
    Image& badge = sl::Panel(card, "PriceBadge", "ui/panel_dark", {0, -50}, {196, 62}, {1, 1, 1, 0});
    badge.raycastTarget = false;
    c._priceBadge = &badge;
    c._coinGameObject =
        &sl::Picture(badge.gameObject(), "Coin", "ui/icon_coin", {-66, 0}, {44, 44}).gameObject();
    c._textPrice = &sl::Label(badge.gameObject(), "Price", "", "0", {22, 0}, {140, 52}, 36, true, sl::kInk,
                              TextAnchor::MiddleLeft);
    // Lies at the badge's place, as the alternative to a price.
    c.boughtPanel =
        &sl::Label(card, "Owned", "OWNED", "", {0, -50}, {196, 50}, 32, true, {0.2f, 0.55f, 0.25f, 1})
             .gameObject();
    // Buy, Use and Upgrade lie exactly on top of each other, so only one of them should be active
    // at a time.
    c._buttonBuy = &sl::Button(card, "Buy", {0, -150}, {190, 84}, "ui/button_green", "BUY", "", 34);
    c._buttonUse = &sl::Button(card, "Use", {0, -150}, {190, 84}, "ui/button_blue", "DRIVE", "", 34);
    c._buttonUpgrade =
        &sl::Button(card, "Upgrade", {0, -150}, {190, 84}, "ui/button_orange", "UPGRADE", "", 34);
    c._buttonInfo = &sl::IconButton(card, "Info", {76, 183}, 60, "ui/button_blue", "shop/icon_info");
    // The description covers the picture and the name and ends above the price row; the info
    // button that closes it stays on top, and the words keep below it.
    GameObject& description =
        sl::Panel(card, "Description", "ui/panel_dark", {0, 95}, {200, 222}).gameObject();
    // The text's top edge is at 151 on the card and the info button's lower edge at 153, so the
    // words stay just clear of the button.
    for (auto& type : c.types) {
        Text& t = sl::Label(description, "Text_" + type.name, "ABOUT " + type.name, "", {0, -22}, {182, 156},
                            28, false, sl::kWhite);
        type.items.push_back(&t.gameObject());
    }
    description.SetActive(false);
    c.descriptionPanel = &description;
    // The description was made after the button and would cover it. The upgrade row needs no such
    // step, as its info button lies outside the description.
    c._buttonInfo->gameObject().SetAsLastSibling();
    c._upgradeAnimation = &sl::Flash(card, {0, 90}, {260, 260});
    view._containers.push_back(&c);
}

}  // namespace

// Builds the page and returns the tab badges for the caller. front and dock may be the same
// object, as in BuildGarageScene.
shop_layout::ShopPageParts BuildGaragePage(GameObject& front, GameObject& dock) {
    // The sum gives y -165, so the 120 high picture has its top at -105. A third of the way down
    // is -145, which is where the wheels end: 20 - 165.
    sl::Picture(front, "Lift", "shop/garage_lift",
                {kStand.x, kStand.y - kWheelsBelowStand - kLiftHeight / 2 + kLiftHeight / 3},
                {700, kLiftHeight});
    // Made after the lift so that the cars stand in front of it.
    GameObject& spawn = sl::Rect(front, "CarSpawnPoint", kStand, {600, 360});
    // One notice serves both the cars view and the upgrades view.
    ShopNotice& notice = sl::Notice(front, {280, 210});

    GameObject& garage = sl::Rect(dock, "Garage", {0, 0}, {1920, 1080});
    // Kept off while its parts are added and wired, so no component under it is active with half
    // of its references set; it is switched on at the end.
    garage.SetActive(false);
    auto& garageModel = garage.AddComponent<NewGarageModel>();

    // Cars: the view lives on an object that stays on (the stand's models belong to it).
    GameObject& carsRoot = sl::Rect(garage, "Cars", {0, 0}, {1920, 1080});
    auto& carsModel = carsRoot.AddComponent<NewGarageCarsModel>();
    GameObject& carsPanel = sl::Rect(carsRoot, "CarsPanel", {0, 0}, {1920, 1080});
    auto& carsView = carsRoot.AddComponent<NewGarageCarsView>();
    carsView._model = &carsModel;
    carsView._carsPanel = &carsPanel;
    carsView._carsHolder = &spawn;
    carsView.notice = &notice;
    // The view receives the builder as a function and the stand as _carsHolder, so it can make
    // cars without knowing the layout.
    carsView.carBuilder = BuildGarageCar;
    // The list follows the shop's order and starts without any model on the stand.
    for (const auto& car : ShopManager::instance().cars) carsView._carsList.push_back({car.name, nullptr});
    // The row and its arrows keep inside the screen's right edge (960).
    for (int s = 0; s < kSlots; ++s) BuildCarCard(carsPanel, s, carsView);
    carsView._buttonLeftScroll =
        &sl::IconButton(carsPanel, "Left", {-290, -70}, 96, "ui/button_blue", "shop/arrow_left");
    // Its right edge is at 958: the centre at 910 plus half of 96.
    carsView._buttonRightScroll =
        &sl::IconButton(carsPanel, "Right", {910, -70}, 96, "ui/button_blue", "shop/arrow_right");

    // Upgrades.
    GameObject& upgradesRoot = sl::Rect(garage, "Upgrades", {0, 0}, {1920, 1080});
    auto& upgradesModel = upgradesRoot.AddComponent<NewGarageUpgradesModel>();
    GameObject& upgradesPanel = sl::Rect(upgradesRoot, "UpgradesPanel", {0, 0}, {1920, 1080});
    auto& upgradesView = upgradesRoot.AddComponent<NewGarageUpgradesView>();
    upgradesView._model = &upgradesModel;
    upgradesView._upgradesPanel = &upgradesPanel;
    upgradesView.notice = &notice;
    for (int s = 0; s < kSlots; ++s) BuildUpgradeRow(upgradesPanel, s, upgradesView);
    // The rows are stacked from top to bottom, so the "left" and "right" scroll buttons are drawn
    // as up and down. They start at x 862, just beyond the rows' edge at 860.
    upgradesView._buttonLeftScroll =
        &sl::IconButton(upgradesPanel, "Up", {905, 150}, 86, "ui/button_blue", "shop/arrow_up");
    upgradesView._buttonRightScroll =
        &sl::IconButton(upgradesPanel, "Down", {905, -290}, 86, "ui/button_blue", "shop/arrow_down");

    // Tabs.
    sl::ShopPageParts parts;
    // Tab hands back each shade through a pointer, and both are dereferenced below, so the two
    // calls must come first.
    Image *upgradesShadePtr = nullptr, *carsShadePtr = nullptr;
    Button& upgradesTab =
        sl::Tab(garage, "UpgradesTab", "UPGRADES", {140, 300}, &upgradesShadePtr, &parts.firstTabBadge);
    Button& carsTab = sl::Tab(garage, "CarsTab", "CARS", {500, 300}, &carsShadePtr, &parts.secondTabBadge);
    Image& upgradesShade = *upgradesShadePtr;
    Image& carsShade = *carsShadePtr;

    // Added after both sub-views and both tabs, since it refers to them.
    auto& garageView = garage.AddComponent<NewGarageView>();
    garageView._model = &garageModel;
    garageView._buttonUpgrades = &upgradesTab;
    garageView._buttonCars = &carsTab;
    garageView._imageButtonUpgrades = &upgradesShade;
    garageView._imageButtonCars = &carsShade;
    garageView._upgradesView = &upgradesView;
    garageView._carsView = &carsView;
    // Only the panels are hidden. Their views sit on the parent objects, which stay on, so a view
    // can still run and open its panel.
    carsPanel.SetActive(false);
    upgradesPanel.SetActive(false);
    garage.SetActive(true);
    return parts;
}

// Builds the garage as a scene of its own, with a single page acting as both front and dock. The
// returned badges are not needed here.
void BuildGarageScene(Scene& scene) {
    GameObject& page = sl::StandalonePage(scene, "GaragePage", "hub/back_garage");
    BuildGaragePage(page, page);
}
