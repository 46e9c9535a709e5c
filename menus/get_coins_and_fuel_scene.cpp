// Lays out the coins-and-fuel window: tabs, the coin page and the fuel page with its five packs.
#include <memory>

#include "core/progress/progress.h"
#include "engine/anim/animation_player.h"
#include "engine/object/game_object.h"
#include "engine/render/sprite_library.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builder.h"
#include "menus/get_coins_and_fuel_model.h"
#include "menus/get_coins_and_fuel_view.h"
#include "menus/menu_window_kit.h"
#include "menus/menu_window_scenes.h"

using namespace engine;
namespace mk = menu_kit;

namespace {

const Color kInk{0.17f, 0.2f, 0.25f, 1};
const Color kFuelRed = Color::FromHex("#e0514a");
const Color kCoinGold = Color::FromHex("#c98a12");

// Started on its own, the window opens itself on the fuel page (its owner's part).
class StandaloneCoinsAndFuel : public Component {
public:
    // With no close callback, closing here only hides the panel. Any configured word other than
    // "coins" opens the fuel page.
    void Start() override {
        auto* view = world().FindObjectOfType<GetCoinsAndFuelView>(true);
        if (!view) return;
        model_ = std::make_unique<GetCoinsAndFuelModel>(view, nullptr);
        if (mk::Word("coinsAndFuel", "standalonePage", "fuel") == "coins")
            model_->ShowCurrency();
        else
            model_->ShowFuel();
    }

private:
    // Keeps the controller alive as long as this component; its destructor makes the view forget
    // it.
    std::unique_ptr<GetCoinsAndFuelModel> model_;
};

// A counter: icon, number and (for fuel) the unlimited sign in place of the number.
Text& Counter(GameObject& parent, const std::string& name, const std::string& icon, Vec2 pos, Color ink,
              Image** infinity) {
    // The number starts empty and is written by the view once the page is shown.
    Image& back =
        UiBuild::MakeImage(parent, name, {.position = pos, .size = {300, 90}}, {.sprite = "ui/list_item"});
    mk::Picture(back.gameObject(), "Icon", icon, {-105, 0}, {80, 80});
    Text& t = mk::Label(back.gameObject(), "Value", "", {30, 0}, {190, 70}, 50, true, ink);
    // Built only when the caller passes a place for the pointer. The sign shares the number's
    // position and starts hidden, so SetInfinityFuelIcon can swap one for the other.
    if (infinity) {
        *infinity = &mk::Picture(back.gameObject(), "Infinity", "menus/infinity", {30, 0}, {120, 64});
        (*infinity)->gameObject().SetActive(false);
    }
    return t;
}

// Plain pointers to objects the scene owns, used just long enough to wire them into the view. The
// button, price and coin are null on a card made without coins.
struct Card {
    Image* card;
    Text* value;
    Text* benefit;
    Button* button;
    Text* price;
    GameObject* coin;
};

// Builds one pack card. The coins flag decides whether it gets the buy button with its coin and
// price; without it the caller adds a button of its own. Value and benefit start empty for the
// view to fill.
Card PackCard(GameObject& page, int index, float x, const std::string& icon, bool coins) {
    // The braces set each pointer to null, which the caller relies on when it tests button and
    // price.
    Card c{};
    c.card = &UiBuild::MakeImage(page, "Pack" + std::to_string(index),
                                 {.position = {x, -60}, .size = {250, 420}}, {.sprite = "menus/pack_card"});
    GameObject& o = c.card->gameObject();
    mk::Picture(o, "Picture", icon, {0, 80}, {170, 170});
    c.value = &mk::Label(o, "Value", "", {0, -30}, {220, 60}, 52, true, kFuelRed);
    c.benefit = &mk::Label(o, "Benefit", "", {0, 175}, {230, 44}, 30, true, Color::FromHex("#2f8f46"));
    if (coins) {
        c.button = &mk::KitButton(o, "Buy", {0, -140}, {220, 100}, "ui/button_green", "");
        // A pack that can't be bought now (the first one while the barrel refills, every one with
        // unlimited fuel) greys out instead of looking ready to tap.
        c.button->spriteState.disabled = &SpriteLibrary::Get("ui/button_grey");
        // The coin is an object of its own inside the button, so the view can hide it and leave
        // the price visible.
        c.coin =
            &mk::Picture(c.button->gameObject(), "Coin", "ui/icon_coin", {-62, 4}, {58, 58}).gameObject();
        c.price =
            &mk::Label(c.button->gameObject(), "Price", "", {26, 2}, {130, 64}, 42, true, Color::White());
    }
    return c;
}

}  // namespace

// Builds the whole window hidden and fills the view's handles. It writes no balance or pack
// numbers: those come when a controller calls Init and shows a page.
void BuildGetCoinsAndFuelScene(Scene& scene) {
    bool standalone = mk::IsStandalone(scene);
    if (standalone) mk::AddStandaloneBackdrop(scene);
    // The opener's Close looks the root up by this same name, so the canvas has to carry it.
    GameObject& canvas = UiBuild::MakeCanvas(scene, GetCoinsAndFuelModel::kRoot, 40);
    // The view sits on the canvas, above MainPanel, so hiding the panel leaves the view's own
    // object active.
    auto& view = canvas.AddComponent<GetCoinsAndFuelView>();

    GameObject& main = UiBuild::MakeRect(canvas, "MainPanel", StretchRect()).gameObject();
    GameObject& shade = mk::Shade(main);
    // The shade and the pane have separate players: Init starts "shade_show" on this one and
    // "pane_show" on the other.
    view._animationT = &mk::WindowAnimation(shade);
    // Shared by the panel, the tabs and both close buttons. Half the height, 880 / 2 = 440, puts
    // the tabs on the top edge.
    const Vec2 size{1560, 880};
    Image& panel = mk::Panel(main, "Panel", {0, -40}, size);
    GameObject& p = panel.gameObject();
    view._animationS = &mk::WindowAnimation(p);
    view._mainPanel = &main;

    // The two tabs sit on the panel's top edge.
    view._currencyBtn = &mk::KitButton(p, "TabCoins", {-220, size.y / 2}, {380, 110}, "ui/button_orange",
                                       "COINS", "ui/icon_coin");
    view._fuelBtn = &mk::KitButton(p, "TabFuel", {220, size.y / 2}, {380, 110}, "ui/button_orange", "FUEL",
                                   "ui/icon_fuel");

    // Coin page.
    GameObject& coinsPage = UiBuild::MakeRect(p, "CurrencyContent", StretchRect()).gameObject();
    view._currencyContent = &coinsPage;
    mk::Label(coinsPage, "Caption", "YOUR COINS", {0, 300}, {900, 80}, 58, true, kInk);
    mk::Picture(coinsPage, "CoinPile", "menus/coin_pile", {-330, 20}, {420, 340});
    Text& bigCoins = mk::Label(coinsPage, "Balance", "", {240, 70}, {560, 140}, 120, true, kCoinGold);
    Text& shortOfCoins =
        mk::Label(coinsPage, "ShortOfCoins", "NOT ENOUGH COINS", {240, 190}, {620, 70}, 50, true, kFuelRed);
    // Hidden until ShowCurrency is called with true after a refused purchase.
    shortOfCoins.gameObject().SetActive(false);
    view._shortOfCoins = &shortOfCoins.gameObject();
    mk::Label(coinsPage, "HowTo", "EARN COINS IN RACES, MINI-GAMES AND MISSIONS", {240, -60}, {620, 120}, 36,
              false, kInk);
    auto& toFuel = mk::KitButton(coinsPage, "ToFuel", {0, -300}, {700, 120}, "ui/button_green", "GET FUEL",
                                 "ui/icon_fuel");
    // Presses the fuel tab instead of calling the controller, so both ways take the same path.
    // Init clears listeners only on the buttons it binds, and this is not one of them, so the
    // listener stays.
    toFuel.onClick.AddListener(&view, [&view] {
        if (auto* b = view._fuelBtn.Get()) b->Press();
    });
    view._closeBtnCurrency = &mk::CloseButton(coinsPage, size);

    // Fuel page.
    GameObject& fuelPage = UiBuild::MakeRect(p, "FuelContent", StretchRect()).gameObject();
    view._fuelContent = &fuelPage;
    Image* infinity = nullptr;
    Text& fuelCount = Counter(fuelPage, "FuelCounter", "ui/icon_fuel", {-520, 300}, kFuelRed, &infinity);
    Text& coinCount = Counter(fuelPage, "CoinCounter", "ui/icon_coin", {520, 300}, kCoinGold, nullptr);
    Image& track = UiBuild::MakeImage(fuelPage, "RefillTrack", {.position = {0, 310}, .size = {520, 44}},
                                      {.sprite = "ui/slider_track"});
    Image& fill = UiBuild::MakeImage(track.gameObject(), "Fill", StretchRect(4, 4, 4, 4),
                                     {.sprite = "ui/slider_fill", .sliced = false});
    // A filled image is drawn up to its fillAmount, from 0 to 1, which the view's Update sets from
    // the refill time.
    fill.type = Image::Type::Filled;
    fill.fillMethod = FillMethod::Horizontal;
    view._energyFill = &fill;
    Text& timer = mk::Label(fuelPage, "RefillTimer", "", {0, 256}, {520, 50}, 34, true, kInk);
    view._fuelTimerText = &timer;
    GameObject& timerBtn = UiBuild::MakeRect(fuelPage, "FuelTimerBtn", {.size = {10, 10}}).gameObject();
    timerBtn.SetActive(false);
    view._fuelTimerBtn = &timerBtn;

    // Cards are 250 wide and 300 apart, so gaps are 50. The outer edges fall at 600 + 125 = 725,
    // inside the panel's half width of 780.
    const float xs[] = {-600, -300, 0, 300, 600};
    // Sized ahead because the loop writes by index. Buttons and prices have five slots, with slot
    // 1 left empty for the video card; values and benefits have four, as the unlimited pack shows
    // a fixed word.
    view._fuelBtns.assign(5, Handle<Button>());
    view._fuelValues.assign(4, Handle<Text>());
    view._fuelPrices.assign(5, Handle<Text>());
    view._fuelBenefits.assign(4, Handle<Text>());
    // The order here must match the pack indices given to OnGetFuelClick.
    const char* icons[] = {"menus/fuel_pack_small", "menus/fuel_pack_video", "menus/fuel_pack_medium",
                           "menus/fuel_pack_large", "menus/fuel_pack_unlimited"};
    for (int i = 0; i < 5; ++i) {
        // Card 1 is the video pack, the one card without a coin price.
        Card c = PackCard(fuelPage, i, xs[i], icons[i], i != 1);
        if (i < 4) view._fuelValues[i] = c.value;
        if (i < 4) view._fuelBenefits[i] = c.benefit;
        if (c.button) view._fuelBtns[i] = c.button;
        if (c.price) view._fuelPrices[i] = c.price;
        if (i == 0) view.firstItemCoinImage = c.coin;
        if (i == 4) {
            // The view hides this coin, because the last pack's button shows a word and not a
            // number.
            view.lastItemCoinImage = c.coin;
            c.value->SetText("");
            c.value->SetLocalizationKey("UNLIMITED");
            c.value->ApplyLocalization();
            // Down from the 52 that PackCard gives a number, in the same 220-wide label.
            c.value->fontSize = 36;
            // Stays until unlimited fuel is taken; then SetFuelPricesAndValues writes the "BOUGHT"
            // word into price slot 4.
            c.price->SetLocalizationKey("TAKE");
            c.price->ApplyLocalization();
            // This pack's button never shows the coin, so its word sits in the middle.
            c.price->rectTransform().SetAnchoredPosition({0, 2});
            c.price->rectTransform().SetSizeDelta({200, 64});
        }
        if (i == 1) {
            // Stands only until SetFuelPricesAndValues writes the configured benefit into slot 1.
            c.benefit->SetLocalizationKey("FREE");
            c.benefit->ApplyLocalization();
            auto& video = mk::KitButton(c.card->gameObject(), "Watch", {0, -140}, {220, 100},
                                        "ui/button_blue", "", "ui/icon_play");
            // Kept apart from _fuelBtns, so the loop that switches the paid buttons does not touch
            // it.
            view._getFuelForAdvert = &video;
            // Same place and size as the watch button: UpdateFuelAdvertTimer shows one and hides
            // the other.
            Image& blocked =
                UiBuild::MakeImage(c.card->gameObject(), "Blocked",
                                   {.position = {0, -140}, .size = {220, 100}}, {.sprite = "ui/button_grey"});
            mk::Picture(blocked.gameObject(), "Clock", "menus/clock", {-66, 2}, {60, 60});
            view._timeForAdvert =
                &mk::Label(blocked.gameObject(), "Time", "", {24, 2}, {140, 60}, 38, true, Color::White());
            blocked.gameObject().SetActive(false);
            view._getFuelForAdvertBlocked = &blocked.gameObject();
        }
    }
    mk::Label(fuelPage, "Hint", "FUEL REFILLS BY ITSELF OVER TIME", {0, -340}, {1200, 60}, 34, false, kInk);
    // Each page has its own close button, which hides with the page; Init binds both to the same
    // controller call.
    view._closeBtnFuel = &mk::CloseButton(fuelPage, size);

    // The "no video" note (the game only ever hides it).
    Image& noVideo = mk::Panel(main, "NoVideoPanel", {0, 0}, {820, 420});
    mk::Label(noVideo.gameObject(), "Text", "NO VIDEO AVAILABLE RIGHT NOW", {0, 40}, {700, 160}, 46, true,
              kInk);
    view._closeVideoBtn =
        &mk::KitButton(noVideo.gameObject(), "Ok", {0, -130}, {260, 110}, "ui/button_green", "GOT IT");
    noVideo.gameObject().SetActive(false);
    view._noVideoPanel = &noVideo.gameObject();

    // Two labels show the balance, one on each page, and SetCurrencyText writes just those that
    // are visible.
    view._currencyText = {&bigCoins, &coinCount};
    view._fuelText = {&fuelCount};
    // Runs parallel to _fuelText: the sign at an index replaces the number at that index, so both
    // lists keep the same order.
    view._infinityFuelIcons = {infinity};
    // Hidden only after all the wiring. ShowFuel or ShowCurrency later turns on the main panel and
    // one of the pages.
    fuelPage.SetActive(false);
    coinsPage.SetActive(false);
    main.SetActive(false);
    // Sits on its own object outside the canvas, and is added when the view its Start looks for
    // already exists.
    if (standalone) scene.CreateObject("StandaloneOpener").AddComponent<StandaloneCoinsAndFuel>();
}
