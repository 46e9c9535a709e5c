/*
 * Builds the playroom page from UI objects: three cards and two scroll buttons, with the model and
 * the view on the same object. Each card is made once with the art, title and description text of
 * every mini-game in the shop manager, so a card can change its game without building anything.
 * BuildCard fills the item controller's pointers, then appends the controller to the view, which
 * makes the container index equal to the slot number.
 */
#include "menus/playroom/playroom_page.h"

#include <string>

#include "core/shop/shop_manager.h"
#include "engine/object/game_object.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builder.h"
#include "menus/playroom/playroom_item_controller.h"
#include "menus/playroom/playroom_model.h"
#include "menus/playroom/playroom_view.h"
#include "menus/shop/shop_layout.h"

using namespace engine;
namespace sl = shop_layout;

namespace {

void BuildCard(GameObject& row, int slot, PlayroomView& view) {
    // The controller sits on a holder beside the card, not on the card itself, so hiding the card
    // leaves the controller's own object active.
    GameObject& holder = sl::Rect(row, "CardSlot" + std::to_string(slot), {0, 0}, {1, 1});
    auto& c = holder.AddComponent<PlayroomItemController>();
    // Slots stand 560 apart around the centre: 0, 1 and 2 give x = -560, 0 and 560, leaving a gap
    // of 80 between cards 480 wide.
    GameObject& card = sl::Panel(row, "Card" + std::to_string(slot), "shop/card",
                                 {-560 + 560.0f * static_cast<float>(slot), 10}, {480, 640})
                           .gameObject();
    for (const auto& game : ShopManager::instance().minigames) {
        PlayroomItemController::ItemType type{game.name, {}};
        type.items.push_back(
            &sl::Picture(card, "Art_" + game.name, "shop/minigame_" + game.name, {0, 100}, {420, 340})
                 .gameObject());
        type.items.push_back(
            &sl::Label(card, "Title_" + game.name, "GAME " + game.name, "", {0, -110}, {420, 70}, 48)
                 .gameObject());
        c.types.push_back(std::move(type));
    }
    c._buttonPlay = &sl::Button(card, "Play", {0, -230}, {320, 110}, "ui/button_green", "", "ui/icon_play");
    // The play mark sits left of the caption, not under it.
    if (GameObject* icon = c._buttonPlay->gameObject().Find("Icon"))
        if (auto* rt = icon->GetComponent<RectTransform>()) rt->SetAnchoredPosition({-116, 4});
    c._playCaption = &sl::Label(c._buttonPlay->gameObject(), "Caption", "PLAY", "", {40, 2}, {212, 80}, 48,
                                true, sl::kWhite)
                          .gameObject();
    // The timer takes the play button's place on the card, so it starts hidden.
    GameObject& timer = sl::Panel(card, "Timer", "ui/button_grey", {0, -230}, {400, 110}).gameObject();
    sl::Picture(timer, "Clock", "menus/clock", {-150, 8}, {70, 70});
    c._timerText = &sl::Label(timer, "Text", "", "00:00", {30, 12}, {300, 60}, 44, true, sl::kWhite);
    c._progressBar = &sl::Bar(timer, "Bar", {30, -30}, {300, 22}, {0.45f, 0.85f, 0.35f, 1});
    timer.SetActive(false);
    c._timerObject = &timer;
    c._buttonDescription = &sl::IconButton(card, "Info", {190, 270}, 76, "ui/button_blue", "shop/icon_info");
    GameObject& description =
        sl::Panel(card, "Description", "ui/panel_dark", {0, 100}, {440, 350}).gameObject();
    // A second pass over the games, because the texts need the description panel as parent, and
    // that panel is created after the art so that it lies over it. Each text joins the items of
    // its own game.
    for (auto& type : c.types) {
        // The words keep below the info button's corner.
        Text& t = sl::Label(description, "Text_" + type.name, "ABOUT " + type.name, "", {0, -25}, {400, 280},
                            36, false, sl::kWhite);
        type.items.push_back(&t.gameObject());
    }
    description.SetActive(false);
    c.description = &description;
    // The info button that closes the description stays over it.
    c._buttonDescription->gameObject().SetAsLastSibling();
    view._containers.push_back(&c);
}

}  // namespace

void BuildPlayroomPage(GameObject& page) {
    GameObject& playroom = sl::Rect(page, "Playroom", {0, 0}, {1920, 1080});
    // Inactive while it is being built: the view's OnEnable binds the scroll buttons and starts
    // the model, and both need the cards and buttons in place.
    playroom.SetActive(false);
    auto& model = playroom.AddComponent<PlayroomModel>();
    auto& view = playroom.AddComponent<PlayroomView>();
    view._model = &model;
    for (int s = 0; s < 3; ++s) BuildCard(playroom, s, view);
    view._buttonPrevious =
        &sl::IconButton(playroom, "Previous", {-880, 10}, 96, "ui/button_blue", "shop/arrow_left");
    view._buttonNext = &sl::IconButton(playroom, "Next", {880, 10}, 96, "ui/button_blue", "shop/arrow_right");
    playroom.SetActive(true);
}

void BuildPlayroomScene(Scene& scene) {
    BuildPlayroomPage(sl::StandalonePage(scene, "PlayroomPage", "hub/back_playroom"));
}
