/*
 * Builds the whole office in code: a Bob figure with pieces for the suits and guns, his thought
 * cloud, and two tabs of five cards. Each card receives pictures, names and descriptions for the
 * entire catalogue, and its container later shows the ones that match its current item, so
 * scrolling needs no new objects. The builders put the addresses of what they create into the
 * handles of containers and views, which is why BuildOfficePage keeps the view holders switched
 * off until those handles are filled.
 */
#include "menus/office/office_page.h"

#include <string>

#include "core/shop/shop_manager.h"
#include "core/shop/suit_skill_time_manager.h"
#include "engine/object/game_object.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builder.h"
#include "menus/office/office_bob_thoughts.h"
#include "menus/office/office_gun_container.h"
#include "menus/office/office_guns_model.h"
#include "menus/office/office_guns_view.h"
#include "menus/office/office_suit_container.h"
#include "menus/office/office_suit_skill_controller.h"
#include "menus/office/office_suits_model.h"
#include "menus/office/office_suits_view.h"
#include "menus/office/office_view.h"
#include "menus/shop/menu_bob_figure.h"
#include "menus/shop/shop_layout.h"
#include "menus/shop/shop_ui.h"

using namespace engine;
namespace sl = shop_layout;

namespace {

constexpr int kSlots = 5;
constexpr float kCardW = 220, kCardH = 430;
constexpr float kRowY = -60;
// The centres are -190, 44, 278, 512 and 746, so cards 220 wide stand 14 apart. The row's outer
// edges at -300 and 856 just clear the 96-wide arrows of ScrollButtons, which end at -302 and 857.
float SlotX(int s) { return -190 + 234.0f * static_cast<float>(s); }

// Bob in the race's art (content/sprites/bob, 50 pixels a unit), laid out as the race builds him:
// legs, torso and head with the hat of each suit, the arm with each gun. Units are scaled to canvas
// units by k, from his hips.
struct BobPart {
    const char* sprite;
    Vec2 at;     // the sprite's pivot, in units from the hips
    Vec2 size;   // units
    Vec2 pivot;  // fraction of the sprite from its lower left corner
};
// Turns a place given for the sprite's pivot into the place of its centre, then scales by k. The
// head is 1.8 high, with its pivot at the bottom, and sits at 2.15, so with k = 84 its centre is
// at (2.15 + 0.9) * 84 = 256.2.
Image& Part(GameObject& parent, const std::string& name, const std::string& sprite, Vec2 at, Vec2 size,
            Vec2 pivot, float k) {
    const Vec2 centre{(at.x + (0.5f - pivot.x) * size.x) * k, (at.y + (0.5f - pivot.y) * size.y) * k};
    return sl::Picture(parent, name, sprite, centre, {size.x * k, size.y * k}, false);
}
constexpr Vec2 kTorso{2.0f, 2.3f}, kHead{1.8f, 1.8f}, kHat{2.4f, 1.8f}, kLeg{0.62f, 2.3f}, kArm{1.5f, 0.6f};
constexpr Vec2 kHeadAt{0.1f, 2.15f}, kArmAt{0.3f, 1.65f};

Vec2 GunSize(const std::string& gun) {
    // The gun sprites' pixels at 50 a unit.
    static const std::pair<const char*, float> widths[] = {
        {"Rambow", 110}, {"Blaster", 115}, {"Shotgun", 140},     {"Scuzi", 120},
        {"MP3", 105},    {"Oneshot", 95},  {"Peacesmacker", 145}};
    for (const auto& [name, w] : widths)
        if (gun == name) return {w / 50, 0.9f};
    return {2.3f, 0.9f};
}

// A suit's card picture: Bob's head in its hat over its torso.
void SuitBust(GameObject& parent, const std::string& suit, float k) {
    // The places and pivots repeat those in BuildBob, so a change to the torso's pivot or to the
    // hat's 0.75 offset has to be made in both, or the cards and the big figure will differ.
    Part(parent, "Torso", "bob/torso_" + suit, {0, 0.1f}, kTorso, {0.5f, 0.02f}, k);
    Part(parent, "Head", "bob/head", kHeadAt, kHead, {0.5f, 0}, k);
    Part(parent, "Hat", "bob/hat_" + suit, {kHeadAt.x, kHeadAt.y + 0.75f}, kHat, {0.5f, 0}, k);
}

MenuBobFigure& BuildBob(GameObject& page) {
    constexpr float k = 84;
    GameObject& stand = sl::Rect(page, "BobStand", {-640, -50}, {520, 720});
    // He stands on the middle of the podium's top face, 5 units above its picture's centre.
    constexpr float kHipsY = -70, kLegTop = 0.1f, kLegPivot = 0.97f;
    // The height of the soles in the stand's coordinates. The leg reaches 0.97 * 2.3 = 2.231 units
    // below its pivot, which is 0.1 above the hips, so the result is -70 + (0.1 - 2.231) * 84,
    // about -249. The podium is placed from it and follows when the scale or the hips change.
    constexpr float solesY = kHipsY + (kLegTop - kLegPivot * kLeg.y) * k;
    sl::Picture(stand, "Podium", "shop/office_podium", {0, solesY - 5}, {460, 130});
    GameObject& figure = sl::Rect(stand, "Bob", {0, kHipsY}, {420, 620});
    auto& bob = figure.AddComponent<MenuBobFigure>();
    Part(figure, "LegBack", "bob/leg", {-0.2f, kLegTop}, kLeg, {0.5f, kLegPivot}, k);
    Part(figure, "LegFront", "bob/leg", {0.25f, kLegTop}, kLeg, {0.5f, kLegPivot}, k);
    for (const auto& suit : ShopManager::instance().suits)
        bob.suits.push_back({suit.name,
                             {&Part(figure, "Torso_" + suit.name, "bob/torso_" + suit.name, {0, 0.1f}, kTorso,
                                    {0.5f, 0.02f}, k)
                                   .gameObject()},
                             {}});
    Part(figure, "Head", "bob/head", kHeadAt, kHead, {0.5f, 0}, k);
    // A second pass over the sets, because the head has to come between torsos and hats among the
    // figure's children. It also takes references into bob.suits only after the vector has stopped
    // growing.
    for (auto& set : bob.suits)
        set.items.push_back(&Part(figure, "Hat_" + set.name, "bob/hat_" + set.name,
                                  {kHeadAt.x, kHeadAt.y + 0.75f}, kHat, {0.5f, 0}, k)
                                 .gameObject());
    GameObject& arm = sl::Rect(figure, "Arm", {kArmAt.x * k, kArmAt.y * k}, {1, 1});
    bob.guns.push_back({"Hand", {}, {}});
    for (const auto& gun : ShopManager::instance().guns) {
        MenuBobFigure::Set set{gun.name, {}, {}};
        const Vec2 size = GunSize(gun.name);
        // The gun starts 0.8 units from the arm's origin and has its pivot on the left edge, so
        // its middle is at 0.8 plus half its width. The glow is a square around that point, 1.4
        // times as wide as the gun: for Rambow the centre is at 159.6 and the side is 258.7 canvas
        // units.
        set.highlights.push_back(&sl::Picture(arm, "GunGlow_" + gun.name, "shop/gun_glow",
                                              {(0.8f + size.x / 2) * k, 0},
                                              {size.x * k * 1.4f, size.x * k * 1.4f})
                                      .gameObject());
        set.items.push_back(
            &Part(arm, "Gun_" + gun.name, "bob/gun_" + gun.name, {0.8f, 0}, size, {0, 0.5f}, k).gameObject());
        bob.guns.push_back(std::move(set));
    }
    // Created after the guns. It reaches from -0.075 to 1.425 units and so overlaps the near end
    // of each gun, which begins at 0.8.
    Part(arm, "Hand", "bob/arm", {0, 0}, kArm, {0.05f, 0.5f}, k);
    return bob;
}

OfficeBobThoughts& BuildThoughts(GameObject& page) {
    GameObject& holder = sl::Rect(page, "BobThoughts", {-400, 230}, {330, 280});
    auto& thoughts = holder.AddComponent<OfficeBobThoughts>();
    Image& cloud = sl::Picture(holder, "Cloud", "shop/thought_cloud", {0, 0}, {360, 300});
    thoughts._cloudRoot = &holder;
    for (const auto& suit : ShopManager::instance().suits) {
        // This suit gets neither a bust nor an entry in types, so a search there by its name finds
        // nothing.
        if (suit.name == "Vektar") continue;
        GameObject& p = sl::Rect(cloud.gameObject(), suit.name, {0, -10}, {190, 190});
        SuitBust(p, suit.name, 40);
        p.SetActive(false);
        thoughts.types.push_back({suit.name, &p});
    }
    // A scale of zero keeps the cloud out of sight while its object stays active. Showing a
    // thought therefore takes two things: a larger scale here and one of the busts switched on.
    holder.transform().SetLocalScale({0, 0, 1});
    return thoughts;
}

struct Card {
    GameObject* root = nullptr;
    GameObject* description = nullptr;
};

// The frame every slot shares: the card, the item pictures and names, the info button, the
// description panel and the purchase flash.
template <class C>
Card BuildCard(GameObject& row, int slot, C& container, const std::vector<ShopManager::Item>& items,
               const std::string& picturePrefix, const std::string& descriptionPrefix) {
    Card card;
    card.root =
        &sl::Panel(row, "Slot" + std::to_string(slot), "shop/card", {SlotX(slot), kRowY}, {kCardW, kCardH})
             .gameObject();
    // The pictures and names of all items lie on the same spots and are not hidden here, so
    // SetItemType must run on the container before the card shows a single item.
    for (const auto& item : items) {
        typename C::ItemType type{item.name, {}};
        // The suits' prefix serves as a switch and is not used as a sprite path: a suit is put
        // together from torso, head and hat. For a gun the path is prefix plus name, as in
        // bob/gun_Shotgun.
        if (picturePrefix == "bob/suit_") {
            GameObject& bust = sl::Rect(*card.root, "Picture_" + item.name, {0, 70}, {190, 170});
            SuitBust(bust, item.name, 44);
            type.items.push_back(&bust);
        } else {
            type.items.push_back(&sl::Picture(*card.root, "Picture_" + item.name, picturePrefix + item.name,
                                              {0, 110}, {190, 120})
                                      .gameObject());
        }
        type.items.push_back(
            &sl::Label(*card.root, "Name_" + item.name, "", item.name, {0, 10}, {200, 46}, 32).gameObject());
        container.types.push_back(std::move(type));
    }
    // The description covers the picture and the name and ends above the price row; its words keep
    // below the info button that closes it.
    GameObject& description =
        sl::Panel(*card.root, "Description", "ui/panel_dark", {0, 95}, {206, 222}).gameObject();
    // In card coordinates the panel spans -16 to 206, and the price row below it starts at -22.
    // The text box ends at 95 - 22 + 78 = 151, just under the info button's lower edge at 153.
    for (const auto& item : items) {
        Text& t = sl::Label(description, "Text_" + item.name, descriptionPrefix + item.name, "", {0, -22},
                            {186, 156}, 28, false, sl::kWhite);
        // The text joins the picture and the name in the item's type, so SetItemType switches all
        // three together.
        for (auto& type : container.types)
            if (type.name == item.name) type.items.push_back(&t.gameObject());
    }
    description.SetActive(false);
    container.descriptionPanel = &description;
    container._buttonInfo =
        &sl::IconButton(*card.root, "Info", {78, 183}, 60, "ui/button_blue", "shop/icon_info");
    container._upgradeAnimation = &sl::Flash(*card.root, {0, 90}, {260, 260});
    card.description = &description;
    return card;
}

void BuildGunCard(GameObject& row, int slot, OfficeGunsView& view, OfficeGunsModel&) {
    // The container sits on a small holder beside the card and not on the card's own object, so
    // the component has to be looked for there.
    GameObject& holder = sl::Rect(row, "GunSlot" + std::to_string(slot), {0, 0}, {1, 1});
    auto& c = holder.AddComponent<OfficeGunContainer>();
    Card card = BuildCard(row, slot, c, ShopManager::instance().guns, "bob/gun_", "ABOUT ");
    GameObject& root = *card.root;
    c._equipedGunPanel =
        &sl::Picture(root, "Equipped", "shop/badge_equipped", {-80, 183}, {64, 64}).gameObject();
    GameObject& price = sl::Rect(root, "Price", {0, -50}, {200, 56});
    c._textPrice =
        &sl::Label(price, "Value", "", "0", {24, 0}, {130, 50}, 36, true, sl::kInk, TextAnchor::MiddleLeft);
    // The coin rides on the price text, so an owned gun's OWNED stands alone where the price was.
    c._coinGameObject =
        &sl::Picture(c._textPrice->gameObject(), "Coin", "ui/icon_coin", {-86, 0}, {46, 46}).gameObject();
    // The buy button shares its width with a coin: it is nearly as wide as the card, the coin sits
    // near its left end and the word keeps close to the right one (COMPRAR, SATIN AL).
    c._buttonBuy = &sl::Button(root, "Buy", {0, -150}, {kCardW - 12, 84}, "ui/button_green", "BUY", "", 34);
    c._coinBuyGameObject = &sl::Picture(c._buttonBuy->gameObject(), "Coin", "ui/icon_coin",
                                        {-(kCardW - 12) / 2 + 24, 0}, {36, 36})
                                .gameObject();
    c._buttonEquip =
        &sl::Button(root, "Equip", {0, -150}, {kCardW - 12, 84}, "ui/button_blue", "EQUIP", "", 34);
    c._buttonUnequip =
        &sl::Button(root, "Unequip", {0, -150}, {kCardW - 12, 84}, "ui/button_orange", "TAKE OFF", "", 30);
    c._boughtGunPanel =
        &sl::Label(root, "Owned", "OWNED", "", {0, -50}, {200, 50}, 32, true, {0.2f, 0.55f, 0.25f, 1})
             .gameObject();
    // The position in this vector is the slot number that SetItem uses, so the cards must be built
    // in ascending slot order.
    view._gunContainers.push_back(&c);
}

void BuildSuitCard(GameObject& row, int slot, OfficeSuitsView& view, SuitSkillTimeManager& times) {
    GameObject& holder = sl::Rect(row, "SuitSlot" + std::to_string(slot), {0, 0}, {1, 1});
    auto& c = holder.AddComponent<OfficeSuitContainer>();
    Card card = BuildCard(row, slot, c, ShopManager::instance().suits, "bob/suit_", "ABOUT ");
    GameObject& root = *card.root;
    c.timeManager = &times;
    c._equipedSuitPanel =
        &sl::Picture(root, "Equipped", "shop/badge_equipped", {-80, 183}, {64, 64}).gameObject();
    c._boughtSuitPanel =
        &sl::Label(root, "Owned", "OWNED", "", {0, -50}, {200, 50}, 32, true, {0.2f, 0.55f, 0.25f, 1})
             .gameObject();
    GameObject& price = sl::Rect(root, "Price", {0, -50}, {200, 56});
    // On this card the handle holds the coin of the price row; on a gun card the handle of the
    // same name holds the coin on the buy button.
    c._coinBuyGameObject = &sl::Picture(price, "Coin", "ui/icon_coin", {-62, 0}, {46, 46}).gameObject();
    c._textPrice =
        &sl::Label(price, "Value", "", "0", {24, 0}, {130, 50}, 36, true, sl::kInk, TextAnchor::MiddleLeft);
    // This button and the ones below share one place at the foot of the card. SetupItem decides
    // which of them shows, so a further button needs its rule there too.
    c._buttonBuy = &sl::Button(root, "Buy", {0, -150}, {196, 84}, "ui/button_grey", "BUY", "", 34);
    // Gives back two things: the button as the result, and its count label through the handle
    // passed by reference. The enabled and disabled looks have separate labels, so SetupItem must
    // write to the one it shows.
    auto unlock = [&](const char* name, const char* sprite, const char* key,
                      Handle<Text>& number) -> Button& {
        Button& b = sl::Button(root, name, {0, -150}, {196, 84}, sprite, "");
        sl::Picture(b.gameObject(), "Key", key, {-46, 2}, {62, 62});
        number = &sl::Label(b.gameObject(), "Count", "", "0", {30, 2}, {90, 64}, 44, true, sl::kWhite);
        return b;
    };
    // The disabled look is a plain panel and not a Button, so there is no click to bind while keys
    // are short.
    auto disabled = [&](const char* name, const char* key, Handle<Text>& number) -> GameObject& {
        Image& i = sl::Panel(root, name, "ui/button_grey", {0, -150}, {196, 84}, {1, 1, 1, 0.8f});
        sl::Picture(i.gameObject(), "Key", key, {-46, 2}, {62, 62}).color = {1, 1, 1, 0.6f};
        number =
            &sl::Label(i.gameObject(), "Count", "", "0", {30, 2}, {90, 64}, 44, true, {0.9f, 0.9f, 0.9f, 1});
        return i.gameObject();
    };
    c._buttonUnlockSilver = &unlock("UnlockSilver", "ui/button_blue", "hub/key_silver", c._textSilverKeys);
    c._buttonUnlockGold = &unlock("UnlockGold", "ui/button_orange", "hub/key_golden", c._textGoldenKeys);
    c._buttonUnlockSilverDisabled =
        &disabled("UnlockSilverDisabled", "hub/key_silver", c._textSilverKeysDisabled);
    c._buttonUnlockGoldDisabled =
        &disabled("UnlockGoldDisabled", "hub/key_golden", c._textGoldenKeysDisabled);
    c._buttonEquip = &sl::Button(root, "Equip", {0, -150}, {196, 84}, "ui/button_blue", "");
    // The caption is an object of its own so that Update can exchange it for the timer during a
    // cooldown while the button stays in view.
    c._useCaption = &sl::Label(c._buttonEquip->gameObject(), "Caption", "WEAR", "", {0, 2}, {180, 64}, 34,
                               true, sl::kWhite)
                         .gameObject();
    Image& bar = sl::Bar(c._buttonEquip->gameObject(), "Cooldown", {0, -26}, {170, 20}, {0.35f, 0.8f, 1, 1});
    c._progressBar = &bar;
    c._textTimer = &sl::Label(c._buttonEquip->gameObject(), "Timer", "", "00:00", {0, 10}, {180, 50}, 36,
                              true, sl::kWhite);
    c._textTimer->gameObject().SetActive(false);
    c._buttonUnequip =
        &sl::Button(root, "Unequip", {0, -150}, {196, 84}, "ui/button_orange", "TAKE OFF", "", 30);
    view._suitContainers.push_back(&c);
}

template <class View>
void ScrollButtons(GameObject& panel, View& view) {
    view._buttonPrevious =
        &sl::IconButton(panel, "Previous", {-350, kRowY}, 96, "ui/button_blue", "shop/arrow_left");
    view._buttonNext = &sl::IconButton(panel, "Next", {905, kRowY}, 96, "ui/button_blue", "shop/arrow_right");
    view._buttonPreviousLocked =
        &sl::Picture(panel, "PreviousLocked", "shop/arrow_left_locked", {-350, kRowY}, {96, 96}).gameObject();
    view._buttonNextLocked =
        &sl::Picture(panel, "NextLocked", "shop/arrow_right_locked", {905, kRowY}, {96, 96}).gameObject();
}

}  // namespace

// The order matters: models and panels first, then the views and their slots on switched-off
// roots, then the office view that ties the tabs together, and activation at the end. Both tabs'
// views share one Bob figure and one notice.
shop_layout::ShopPageParts BuildOfficePage(GameObject& front, GameObject& dock) {
    MenuBobFigure& bob = BuildBob(front);
    OfficeBobThoughts& thoughts = BuildThoughts(front);
    ShopNotice& notice = sl::Notice(front, {280, 210});

    GameObject& office = sl::Rect(dock, "Office", {0, 0}, {1920, 1080});
    auto& officeModel = office.AddComponent<OfficeModel>();
    (void)officeModel;

    // The guns tab.
    GameObject& gunsRoot = sl::Rect(office, "Guns", {0, 0}, {1920, 1080});
    auto& gunsModel = gunsRoot.AddComponent<OfficeGunsModel>();
    GameObject& gunsPanel = sl::Rect(gunsRoot, "GunsPanel", {0, 0}, {1920, 1080});
    // The view is added last on its object, so its OnEnable finds the slots built.
    GameObject& gunsRow = sl::Rect(gunsPanel, "Row", {0, 0}, {1920, 1080});

    // The suits tab.
    GameObject& suitsRoot = sl::Rect(office, "Suits", {0, 0}, {1920, 1080});
    // The skill controller and the suit cards all get this one component, so they read the same
    // cooldowns.
    auto& times = suitsRoot.AddComponent<SuitSkillTimeManager>();
    auto& suitsModel = suitsRoot.AddComponent<OfficeSuitsModel>();
    auto& skills = suitsRoot.AddComponent<OfficeSuitSkillController>();
    skills._suitSkillTimeManager = &times;
    GameObject& suitsPanel = sl::Rect(suitsRoot, "SuitsPanel", {0, 0}, {1920, 1080});
    GameObject& suitsRow = sl::Rect(suitsPanel, "Row", {0, 0}, {1920, 1080});

    // Tabs.
    sl::ShopPageParts parts;
    Image *gunsShadePtr = nullptr, *suitsShadePtr = nullptr;
    Button& gunsTab = sl::Tab(office, "GunsTab", "GUNS", {140, 300}, &gunsShadePtr, &parts.firstTabBadge);
    Button& suitsTab =
        sl::Tab(office, "SuitsTab", "SUITS", {500, 300}, &suitsShadePtr, &parts.secondTabBadge);
    Image& gunsShade = *gunsShadePtr;
    Image& suitsShade = *suitsShadePtr;

    // Slots need their views; the views need their slots: build the views on holders that start
    // inactive and switch them on once all is in place.
    gunsRoot.SetActive(false);
    suitsRoot.SetActive(false);
    auto& gunsView = gunsRoot.AddComponent<OfficeGunsView>();
    gunsView._model = &gunsModel;
    gunsView._bob = &bob;
    gunsView._gunsPanel = &gunsPanel;
    gunsView.notice = &notice;
    for (int s = 0; s < kSlots; ++s) BuildGunCard(gunsRow, s, gunsView, gunsModel);
    ScrollButtons(gunsPanel, gunsView);

    auto& suitsView = suitsRoot.AddComponent<OfficeSuitsView>();
    suitsView._model = &suitsModel;
    suitsView._bob = &bob;
    suitsView._bobThoughts = &thoughts;
    suitsView._suitsPanel = &suitsPanel;
    suitsView._suitSkillsController = &skills;
    suitsView.notice = &notice;
    for (int s = 0; s < kSlots; ++s) BuildSuitCard(suitsRow, s, suitsView, times);
    ScrollButtons(suitsPanel, suitsView);

    office.SetActive(false);
    auto& officeView = office.AddComponent<OfficeView>();
    officeView._model = &officeModel;
    officeView._buttonGuns = &gunsTab;
    officeView._buttonSuits = &suitsTab;
    officeView._imageButtonGuns = &gunsShade;
    officeView._imageButtonSuits = &suitsShade;
    officeView._gunsView = &gunsView;
    officeView._suitsView = &suitsView;
    officeView._gunsPanelObject = &gunsRoot;
    officeView._suitsPanelObject = &suitsRoot;
    // Both tabs start closed. The panels are children of the roots that carry the views, so
    // closing a tab hides its cards without switching off the view's own object. The office is
    // switched on last, when its view has its handles.
    gunsPanel.SetActive(false);
    suitsPanel.SetActive(false);
    gunsRoot.SetActive(true);
    suitsRoot.SetActive(true);
    office.SetActive(true);
    bob.gameObject().AddComponent<PlayerShopSkiner>();
    return parts;
}

void BuildOfficeScene(Scene& scene) {
    GameObject& page = sl::StandalonePage(scene, "OfficePage", "hub/back_office");
    // One page serves as both front and dock here, so Bob and the tabs share a parent. The
    // returned badge parts are dropped.
    BuildOfficePage(page, page);
}
