/*
 * Builds the GameMan screen in code: the board, the side panels, the counters, the tutorial and
 * the windows. BuildGameManScene creates the logic and the view first and links them, then the
 * helpers add objects and store pointers to them in the view or in a window's component. The order
 * matters, because later parts use earlier ones: the tutorial takes cells from the view's slots,
 * the pre-game window takes the attempts panel and the tutorial, and the coin flight takes the
 * coin counter's icon. The finish window, the confirm window and the tutorial are left hidden.
 */
#include "minigames/gameman/game_man_scene.h"

#include <string>

#include "engine/object/game_object.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builder.h"
#include "minigames/coins_animation.h"
#include "minigames/fortune/fortune_effect.h"
#include "minigames/gameman/game_man_tutorial.h"
#include "minigames/gameman/game_man_view.h"
#include "minigames/gameman/game_man_windows.h"
#include "minigames/mini_games_timer_manager.h"
#include "minigames/minigame_widgets.h"

using engine::GameObject;
using engine::Vec2;
using engine::UiBuild::MakeImage;
using engine::UiBuild::MakeRect;
using Item = GameManSlot::Item;
using Effect = FortuneEffect;
namespace ui = minigame_ui;

namespace {

constexpr float kCell = 124;
// The distance between cell centres, which leaves a gap of 134 - 124 = 10. Five cells span 4 * 134
// + 124 = 660, which fits the 700 wide Cells box and the 760 wide frame.
constexpr float kPitch = 134;
constexpr float kBubbleMargin = 40;  // the tutorial bubble's words from its sides, as in the other bubbles

const char* ItemSprite(Item item) {
    switch (item) {
        case Item::Magnet: return "minigames/booster_magnet";
        case Item::Turbo: return "minigames/booster_turbo";
        case Item::TripleRockets: return "minigames/booster_rockets";
        case Item::Revive: return "minigames/booster_revive";
        case Item::SilverKey: return "gameman/key_silver";
        case Item::GoldenKey: return "gameman/key_gold";
        case Item::Empty: return "gameman/cell_empty";
        default: return "ui/icon_coin";
    }
}

// Coins and the empty cell get no title; the reward slots only ask for the items in kRewardItems.
const char* ItemTitle(Item item) {
    switch (item) {
        case Item::Magnet: return "MAGNET BOOSTER";
        case Item::Turbo: return "TURBO BOOSTER";
        case Item::TripleRockets: return "TRIPLE ROCKETS";
        case Item::Revive: return "EXTRA LIFE";
        case Item::SilverKey: return "SILVER KEY";
        case Item::GoldenKey: return "GOLDEN KEY";
        default: return "";
    }
}

// The items that can appear as a picture in the find panel and the finish window. An item added
// here also needs a case in ItemSprite and ItemTitle, or it would show the coin icon and no name.
constexpr Item kRewardItems[] = {Item::Magnet, Item::Turbo,     Item::TripleRockets,
                                 Item::Revive, Item::SilverKey, Item::GoldenKey};

// One picture per reward item under `parent`, each named like its item, all hidden.
void ItemPictures(GameObject& parent, float size) {
    for (Item item : kRewardItems) {
        // The object's name is the key by which RewardSlot finds the picture again, so both must
        // take it from ItemName.
        auto& image = MakeImage(parent, GameManSlot::ItemName(item), {.size = {size, size}},
                                {.sprite = ItemSprite(item), .sliced = false});
        image.preserveAspect = true;
        image.gameObject().SetActive(false);
    }
}

// Builds one cell with a picture for every item it might hold, so a new board can change a cell's
// contents without creating objects. The cover comes last, after all the contents it has to hide.
// The cell is returned so that the caller can list it in index order.
GameManSlot& BuildCell(GameObject& board, int index, GameManLogic& logic) {
    // Cells are numbered row by row from the top left. Index 16 gives row 3 and column 1, so its
    // centre lies at ((1 - 2) * 134, (2 - 3) * 134) = (-134, -134).
    int row = index / GameManView::size, col = index % GameManView::size;
    auto& floor = MakeImage(board, "Cell" + std::to_string(index),
                            {.position = {(col - 2) * kPitch, (2 - row) * kPitch}, .size = {kCell, kCell}},
                            {.sprite = "gameman/cell_open", .sliced = false, .raycastTarget = true});
    GameObject& cellObject = floor.gameObject();
    auto& cell = cellObject.AddComponent<GameManSlot>();
    // x holds the column and y the row, with y counting downwards, opposite to the screen position
    // above.
    cell.x = col;
    cell.y = row;
    cell._gameManLogic = &logic;
    cell.CoinsBankTra = &cellObject;
    auto& shadow = MakeImage(cellObject, "shadow", {.position = {0, -6}, .size = {kCell + 6, kCell + 6}},
                             {.sprite = "gameman/cell_shadow", .sliced = false});
    cell.sha = &shadow.gameObject();
    // The loop runs over the enum's values, so it relies on Empty coming before the coins,
    // boosters and keys, and on GoldenKey being the last.
    for (int i = static_cast<int>(Item::Empty); i <= static_cast<int>(Item::GoldenKey); ++i) {
        Item item = static_cast<Item>(i);
        const std::string name = GameManSlot::ItemName(item);
        // A coin prize needs a picture and an amount, so both go under a holder that carries the
        // item's name. A cell's content thus has one object per item name, whichever kind it is.
        if (GameManSlot::IsCoin(item)) {
            auto& holder = MakeRect(cellObject, name, {.size = {kCell, kCell}});
            MakeImage(holder.gameObject(), "Coin", {.position = {0, 12}, .size = {74, 74}},
                      {.sprite = "ui/icon_coin", .sliced = false});
            ui::Label(holder.gameObject(), "Amount", std::to_string(GameManSlot::CoinAmount(item)), {0, -38},
                      {110, 40}, 34, ui::kGold);
        } else {
            float size = item == Item::Empty ? 52 : 100;
            MakeImage(cellObject, name, {.size = {size, size}},
                      {.sprite = ItemSprite(item), .sliced = false});
        }
        // An empty cell belongs to no shape or prize, so it gets no collected mark.
        if (item != Item::Empty)
            MakeImage(cellObject, name + "Collected", {.size = {kCell, kCell}},
                      {.sprite = "gameman/cell_collected", .sliced = false});
    }
    auto& cover = MakeImage(cellObject, "Cover", {.position = {0, 2}, .size = {kCell, kCell}},
                            {.sprite = "gameman/cell_closed", .sliced = false, .raycastTarget = true});
    cell._slotImage = &cover;
    auto& button = cellObject.AddComponent<engine::Button>();
    // The button sits on the cell object but uses the cover as its graphic, so the closed cover is
    // what reacts to the tap.
    button.SetTargetGraphic(&cover);
    // The listener holds a handle and not a pointer, so a tap that arrives after the cell is gone
    // does nothing.
    engine::Handle<GameManSlot> handle = &cell;
    button.onClick.AddListener([handle] {
        if (GameManSlot* c = handle.Get()) c->OnSlotClick();
    });
    cell._slotButton = &button;
    return cell;
}

// The panel that tracks each hidden shape: its item and a lit dot per open cell.
void BuildTopPanel(GameObject& screen, GameManView& view) {
    auto& panel = MakeImage(screen, "FindPanel", {.position = {-700, 40}, .size = {400, 560}},
                            {.sprite = "ui/panel_dark", .color = {1, 1, 1, 0.92f}});
    ui::Label(panel.gameObject(), "Title", "FIND THE PRIZES", {0, 230}, {360, 70}, 40, ui::kGold);
    for (int i = 0; i < 2; ++i) {
        auto& row = MakeRect(panel.gameObject(), "Shape" + std::to_string(i),
                             {.position = {0, 80 - i * 230.0f}, .size = {360, 200}});
        // Filled in locally and copied into the view at the end of the loop body. The Set entries
        // below point into this local, so the copy has to wait until the dots are added.
        GameManView::TopPanelIco icon;
        icon.root = &row.gameObject();
        MakeImage(row.gameObject(), "Glow", {.position = {0, 40}, .size = {150, 150}},
                  {.sprite = "minigames/win_glow", .color = {1, 1, 1, 0.5f}, .sliced = false});
        auto& ico = MakeRect(row.gameObject(), "Ico", {.position = {0, 40}, .size = {120, 120}});
        ItemPictures(ico.gameObject(), 120);
        icon.ico = &ico.gameObject();
        struct Set {
            int count;
            std::vector<engine::Handle<GameObject>>* objects;
            std::vector<engine::Handle<GameObject>>* images;
        };
        // One row of dots per shape size, for shapes of 4, 5 and 6 cells. The three rows share one
        // position, so they are alternatives and should not be shown together.
        for (Set set : {Set{4, &icon.progressObjects4, &icon.progressImages4},
                        Set{5, &icon.progressObjects5, &icon.progressImages5},
                        Set{6, &icon.progressObjects6, &icon.progressImages6}}) {
            auto& dots = MakeRect(row.gameObject(), "Dots" + std::to_string(set.count),
                                  {.position = {0, -62}, .size = {360, 48}});
            for (int k = 0; k < set.count; ++k) {
                // Centres the row of dots on x = 0 with a step of 50. Four dots land at -75, -25,
                // 25 and 75; five run from -100 to 100.
                float x = (k - (set.count - 1) / 2.0f) * 50;
                auto& off = MakeImage(dots.gameObject(), "Dot" + std::to_string(k),
                                      {.position = {x, 0}, .size = {40, 40}},
                                      {.sprite = "gameman/progress_dot", .sliced = false});
                // The lit dot is a child of the unlit one, so it can be switched by itself while
                // the unlit dot stays beneath it.
                auto& on = MakeImage(off.gameObject(), "Lit", {.size = {40, 40}},
                                     {.sprite = "gameman/progress_dot_on", .sliced = false});
                set.objects->push_back(&off.gameObject());
                set.images->push_back(&on.gameObject());
            }
        }
        // The icons are added in row order, so _topPanelIcons[0] is the upper row.
        view._topPanelIcons.push_back(icon);
    }
}

void BuildDecorations(GameObject& parent, GameObject& root) {
    struct Deco {
        const char* sprite;
        Vec2 at;
        float size;
        Effect::Kind kind;
        float amount;
    };
    const Deco decos[] = {
        {"gameman/deco_star", {-450, 330}, 90, Effect::Kind::Wobble, 14},
        {"gameman/deco_sparkle", {440, 350}, 80, Effect::Kind::Pulse, 0.25f},
        // A coin beside the new-board button would read as its price, and a new board is free.
        {"gameman/deco_coin", {-455, -300}, 80, Effect::Kind::Pulse, 0.12f},
        {"gameman/deco_gear", {455, -310}, 96, Effect::Kind::Spin, 40},
        {"gameman/deco_bolt", {-470, 40}, 84, Effect::Kind::Wobble, 10},
        {"gameman/deco_gem", {470, 60}, 80, Effect::Kind::Pulse, 0.15f},
        {"gameman/deco_ring", {-300, 420}, 70, Effect::Kind::Spin, -60},
        {"gameman/deco_candy", {300, 425}, 100, Effect::Kind::Wobble, 8},
        {"gameman/deco_star", {250, -430}, 70, Effect::Kind::Spin, 30},
        {"gameman/deco_sparkle", {-250, -430}, 64, Effect::Kind::Pulse, 0.3f},
        {"gameman/deco_gem", {0, 440}, 60, Effect::Kind::Wobble, 12},
        {"gameman/deco_candy", {0, -440}, 90, Effect::Kind::Pulse, 0.1f},
        {"gameman/deco_sparkle", {-470, -150}, 56, Effect::Kind::Spin, 50},
        {"gameman/deco_ring", {470, 200}, 56, Effect::Kind::Pulse, 0.2f},
    };
    // Goes on the screen's root and collects the effects made below. They don't set
    // playAutomatically as the tutorial's do, so starting them is left to this component.
    auto& animation = root.AddComponent<GameManAnimation>();
    int i = 0;
    for (const Deco& d : decos) {
        // The running number keeps the names apart, because several sprites are used more than
        // once.
        auto& holder =
            MakeRect(parent, "Deco" + std::to_string(i++), {.position = d.at, .size = {d.size, d.size}});
        MakeImage(holder.gameObject(), "Picture", {.size = {d.size, d.size}},
                  {.sprite = d.sprite, .sliced = false})
            .preserveAspect = true;
        auto& effect = holder.gameObject().AddComponent<Effect>();
        // A spin gets a very long clip, so its loop point is hardly ever reached and no jump shows
        // there. Wobble and pulse come back to their start and can repeat every 2.2.
        effect.AddClip("Idle", {.kind = d.kind,
                                .length = d.kind == Effect::Kind::Spin ? 3600.0f : 2.2f,
                                .loop = true,
                                .amount = d.amount});
        animation.animations.push_back(&effect);
    }
}

// Lays a play panel and a wait panel on the same spot of one card; the wait panel starts hidden,
// so the play panel is what shows first. Unlike the finish and confirm windows, this one is left
// active, as it is the screen's entry.
void BuildPreGameWindow(GameObject& screen, GameManView& view, GameObject& attemptsPanel,
                        GameObject& tutorial) {
    GameObject* window = nullptr;
    GameObject& card = ui::Window(screen, "PreGameWindow", {900, 600}, &window, "GAME MAN");
    // The title is looked up by name in the card that ui::Window made, hence the null checks. It
    // is the game's name, so it is kept out of translation as in the top bar.
    if (GameObject* title = card.Find("Title"))
        if (auto* text = title->GetComponent<engine::Text>()) text->SetLocalizationKey("");
    // The component goes on the window and not on the card, so it belongs to the object that is
    // shown and hidden as a whole.
    auto& pre = window->AddComponent<GameManPreGameWindow>();
    pre._gameManView = &view;
    pre._attemptsPanel = &attemptsPanel;
    pre.totorial = &tutorial;
    view._gameManPreGameWindow = &pre;

    auto& play = MakeRect(card, "PlayPanel", {.position = {0, -40}, .size = {860, 480}});
    MakeImage(play.gameObject(), "Board", {.position = {-250, 40}, .size = {200, 200}},
              {.sprite = "gameman/cell_closed", .sliced = false});
    MakeImage(play.gameObject(), "Prize", {.position = {-190, -10}, .size = {120, 120}},
              {.sprite = "minigames/booster_turbo", .sliced = false});
    ui::Label(play.gameObject(), "Text",
              "Open the cells and find the hidden prizes! Every cell costs one attempt.", {120, 60},
              {520, 230}, 38, ui::kInk, false);
    pre._playButton = &ui::TextButton(play.gameObject(), "Play", "COMICS PLAY", {0, -160}, {380, 120},
                                      "ui/button_green", "ui/icon_play");
    pre._playTransform = &play.gameObject();

    auto& wait = MakeRect(card, "WaitPanel", {.position = {0, -40}, .size = {860, 480}});
    ui::Label(wait.gameObject(), "Text", "NEXT GAME IN", {0, 110}, {700, 80}, 46, ui::kInk);
    MakeImage(wait.gameObject(), "TimerBox", {.position = {0, -30}, .size = {420, 150}},
              {.sprite = "ui/panel_dark"});
    // Minutes and seconds are separate texts around a fixed colon, so a change of digits doesn't
    // shift the rest.
    pre._timerMinutesText = &ui::Label(wait.gameObject(), "Minutes", "00", {-90, -30}, {150, 120}, 90);
    ui::Label(wait.gameObject(), "Colon", ":", {0, -24}, {40, 120}, 90);
    pre._timerSecondsText = &ui::Label(wait.gameObject(), "Seconds", "00", {90, -30}, {150, 120}, 90);
    ui::Label(wait.gameObject(), "Hint", "The board is being refilled with prizes.", {0, -165}, {760, 60}, 34,
              ui::kInk, false);
    pre._waitTransform = &wait.gameObject();
    wait.gameObject().SetActive(false);
}

// One reward slot of the finish window: a frame and one picture per item.
GameObject& RewardSlot(GameObject& panel, int index, Vec2 at) {
    // The Single and Double panels both have a RewardItem0, so a slot must be searched for under
    // its own panel.
    auto& slot = MakeRect(panel, "RewardItem" + std::to_string(index), {.position = at, .size = {220, 220}});
    MakeImage(slot.gameObject(), "Frame", {.size = {220, 220}},
              {.sprite = "minigames/win_glow", .sliced = false});
    ItemPictures(slot.gameObject(), 150);
    // Each name label is a child of its picture, so showing one picture brings up the right name
    // as well.
    for (Item item : kRewardItems)
        if (GameObject* picture = slot.gameObject().Find(GameManSlot::ItemName(item)))
            ui::Label(*picture, "Name", ItemTitle(item), {0, -120}, {300, 56}, 36, ui::kInk);
    return slot.gameObject();
}

// Stacks three alternative panels on one card: the video offer, the items found and the message
// for no prizes. The items panel again holds a layout for one reward and one for two. The
// component gets a handle to each of them so that it can pick one.
void BuildFinishWindow(GameObject& screen, GameManView& view) {
    GameObject* window = nullptr;
    GameObject& card = ui::Window(screen, "FinishWindow", {980, 640}, &window);
    auto& finish = window->AddComponent<GameManFinishWindow>();
    finish._gameManView = &view;
    view._gameManFinishWindow = &finish;
    MakeImage(card, "Header", {.position = {0, 270}, .size = {980, 120}}, {.sprite = "ui/panel_header"});

    auto& out = MakeRect(card, "OutOfAttempts", engine::StretchRect());
    ui::Label(out.gameObject(), "Title", "OUT OF ATTEMPTS!", {0, 272}, {860, 96}, 54);
    MakeImage(out.gameObject(), "Cell", {.position = {0, 80}, .size = {170, 170}},
              {.sprite = "gameman/cell_closed", .sliced = false});
    ui::Label(out.gameObject(), "Text", "Watch a video and get 5 more attempts!", {0, -60}, {820, 80}, 40,
              ui::kInk, false);
    // The video offer's words share their button with the play mark, so it takes the wider share.
    finish._moreAttemptsButton = &ui::TextButton(out.gameObject(), "MoreAttempts", "MORE ATTEMPTS",
                                                 {-160, -200}, {560, 120}, "ui/button_green", "ui/icon_play");
    // With a width of 560 around -160 the offer ends at x = 120, and this button begins at 290 -
    // 130 = 160, which leaves a gap of 40.
    finish._doneButton =
        &ui::TextButton(out.gameObject(), "Done", "DONE", {290, -200}, {260, 120}, "ui/button_blue");
    finish._outOfAttempts = &out.gameObject();

    auto& items = MakeRect(card, "Items", engine::StretchRect());
    ui::Label(items.gameObject(), "Title", "YOU FOUND!", {0, 272}, {860, 96}, 54);
    auto& single = MakeRect(items.gameObject(), "Single", engine::StretchRect());
    RewardSlot(single.gameObject(), 0, {0, 50});
    auto& twice = MakeRect(items.gameObject(), "Double", engine::StretchRect());
    // Name labels are 300 wide, so at -170 and 170 they span -320 to -20 and 20 to 320 and don't
    // touch.
    RewardSlot(twice.gameObject(), 0, {-170, 50});
    RewardSlot(twice.gameObject(), 1, {170, 50});
    finish._collectRewardsButton = &ui::TextButton(items.gameObject(), "Collect", "COLLECT", {0, -200},
                                                   {460, 120}, "ui/button_green", "ui/icon_check");
    finish._items = &items.gameObject();
    finish._singleItem = &single.gameObject();
    finish._doubleItems = &twice.gameObject();

    auto& nothing = MakeRect(card, "Nothing", engine::StretchRect());
    ui::Label(nothing.gameObject(), "Title", "NO PRIZES THIS TIME", {0, 272}, {860, 96}, 54);
    MakeImage(nothing.gameObject(), "Picture", {.position = {0, 80}, .size = {200, 200}},
              {.sprite = "gameman/no_prizes", .sliced = false});
    ui::Label(nothing.gameObject(), "Text", "Come back later and try your luck again!", {0, -70}, {820, 80},
              40, ui::kInk, false);
    finish._nothingButton =
        &ui::TextButton(nothing.gameObject(), "Ok", "GOT IT", {0, -200}, {300, 120}, "ui/button_blue");
    finish._nothing = &nothing.gameObject();

    // Both levels are switched off: to show a reward, the items panel and one of its two layouts
    // must be made active.
    for (GameObject* p : {&out.gameObject(), &items.gameObject(), &single.gameObject(), &twice.gameObject(),
                          &nothing.gameObject()})
        p->SetActive(false);
    window->SetActive(false);
}

// Asks before a running game is left. It starts hidden, and the view keeps the handle through
// which it can be opened.
void BuildConfirmWindow(GameObject& screen, GameManView& view) {
    GameObject* window = nullptr;
    GameObject& card = ui::Window(screen, "ConfirmWindow", {860, 460}, &window);
    auto& confirm = window->AddComponent<GameManCloseConfirmWindow>();
    confirm._gameManView = &view;
    view._gameManCloseConfirmWindow = &confirm;
    ui::Label(card, "Text", "ARE YOU SURE YOU WANT TO LEAVE THIS GAME?", {0, 70}, {760, 180}, 46, ui::kInk);
    confirm._yesButton = &ui::TextButton(card, "Yes", "YES", {-180, -130}, {300, 120}, "ui/button_red");
    confirm._noButton = &ui::TextButton(card, "No", "STAY", {180, -130}, {300, 120}, "ui/button_green");
    window->SetActive(false);
}

// Must run after the cells are built, since it reads view.slots. Its parent is the scaled board
// object, so the markers grow with the board and stay on their cells. The root object is handed
// back through tutorialObject for the pre-game window.
void BuildTutorial(GameObject& board, GameManView& view, GameObject** tutorialObject) {
    // The negative margins let the root reach far past the 760 wide board, whose edge is at x =
    // 380, because the speech bubble stands beside it, from 490 to 890.
    auto& root = MakeRect(board, "Tutorial", engine::StretchRect(-1400, -400, -1400, -400));
    auto& tutorial = root.gameObject().AddComponent<TutorialGamaMan>();
    tutorial.tutorialObject = &root.gameObject();
    *tutorialObject = &root.gameObject();
    // A clear cover over the board: only the step's own button takes a tap.
    MakeImage(root.gameObject(), "Blocker", {.size = {760, 760}},
              {.sprite = "ui/white", .color = {0, 0, 0, 0.12f}, .raycastTarget = true});
    const char* texts[] = {
        "Welcome to GameMan! Prizes hide under the cells of this board.",
        "Every tap opens one cell and costs one attempt. Tap here!",
        "Well done! A prize takes up several cells. Open the next one.",
        "One more cell and the turbo is yours!",
        "You found the turbo! Now find the other prize before the attempts run out.",
    };
    // The cell that each step points at, or -1 for a step with a button in the bubble. 16, 17 and
    // 18 are neighbours in row 3. This list and the texts are indexed up to kSteps, so a new step
    // needs an entry in both.
    const int cells[] = {-1, 16, 17, 18, -1};
    tutorial.Slot1 = view.slots[16];
    tutorial.Slot2 = view.slots[17];
    tutorial.Slot3 = view.slots[18];
    for (int k = 0; k < TutorialGamaMan::kSteps; ++k) {
        auto& step = MakeRect(root.gameObject(), "Step" + std::to_string(k + 1), engine::StretchRect());
        auto& speech = MakeImage(step.gameObject(), "Speech", {.position = {690, -100}, .size = {400, 480}},
                                 {.sprite = "ui/panel"});
        MakeImage(speech.gameObject(), "Mascot", {.position = {0, 150}, .size = {170, 170}},
                  {.sprite = "minigames/mascot", .sliced = false});
        // The words keep the bubble's inner margin on both sides and stay between the mascot and
        // the button.
        ui::Label(speech.gameObject(), "Text", texts[k], {0, -32}, {400 - 2 * kBubbleMargin, 180}, 34,
                  ui::kInk, false);
        engine::Button* button = nullptr;
        // The first step's button says NEXT and the last one's GOT IT; the steps between them have
        // a cell to tap instead.
        if (cells[k] < 0) {
            button = &ui::TextButton(speech.gameObject(), "Next",
                                     k + 1 < TutorialGamaMan::kSteps ? "NEXT" : "GOT IT", {0, -180},
                                     {260, 96}, "ui/button_green");
        } else {
            // The same formula as in BuildCell, with the board size written as 5. Both must change
            // together, or the marker would miss its cell.
            int row = cells[k] / 5, col = cells[k] % 5;
            Vec2 at{(col - 2) * kPitch, (2 - row) * kPitch};
            // The marker is 124 + 16 = 140 wide and so covers the real cell, which the blocker
            // keeps from being tapped. The tap goes to the marker's own button.
            auto& target =
                MakeImage(step.gameObject(), "Target", {.position = at, .size = {kCell + 16, kCell + 16}},
                          {.sprite = "gameman/cell_collected", .sliced = false, .raycastTarget = true});
            auto& pulse = target.gameObject().AddComponent<Effect>();
            pulse.AddClip("Pulse", {.kind = Effect::Kind::Pulse, .length = 1, .loop = true, .amount = 0.08f});
            pulse.playAutomatically = true;
            auto& b = target.gameObject().AddComponent<engine::Button>();
            b.SetTargetGraphic(&target);
            button = &b;
            auto& hand =
                MakeImage(step.gameObject(), "Hand", {.position = {at.x + 50, at.y - 80}, .size = {100, 116}},
                          {.sprite = "gameman/hand", .sliced = false});
            auto& poke = hand.gameObject().AddComponent<Effect>();
            poke.AddClip("Poke", {.kind = Effect::Kind::Wobble, .length = 1, .loop = true, .amount = 10});
            poke.playAutomatically = true;
        }
        // The two lists run in parallel: buttons[k] is the button that belongs to tutorials[k].
        tutorial.tutorials.push_back(&step.gameObject());
        tutorial.buttons.push_back(button);
    }
    // Only the root is hidden here; the single steps are still active under it, so the tutorial
    // has to choose which one shows.
    root.gameObject().SetActive(false);
}

}  // namespace

void BuildGameManScene(engine::Scene& scene) {
    GameObject& canvas = engine::UiBuild::MakeCanvas(scene, GameManView::kRootName, 45);
    // The opener sits on its own object outside the canvas, so switching the canvas off doesn't
    // switch the opener off with it.
    auto& opener = scene.CreateObject("GameManOpener").AddComponent<MiniGameSceneOpener>();
    opener.sceneName = kGameManScene;
    opener.root = &canvas;
    MiniGamesTimerManager::AddWithSettings(scene.CreateObject("GameManCooldowns"));

    auto& screenRect = MakeRect(canvas, "GameMan", engine::StretchRect());
    GameObject& screen = screenRect.gameObject();
    // Takes the taps that hit no control, so they don't fall through to whatever lies under this
    // screen.
    MakeImage(screen, "Backdrop", engine::StretchRect(),
              {.sprite = "gameman/backdrop", .sliced = false, .raycastTarget = true});

    auto& logic = screen.AddComponent<GameManLogic>();
    auto& view = screen.AddComponent<GameManView>();
    // Load falls back to the built-in board, so the values used below are there even without a
    // data file.
    const GameManPatternManager data = GameManPatternManager::Load();
    logic.patternManager = data;
    // Both counts are set, so the first game begins with the full number from the data and not
    // with the defaults in the class.
    logic._attempts = logic._startAttempts = data.attempts;
    logic._attemptsToBuy = data.attemptsToBuy;
    // The logic and the view refer to each other, so both must exist before either link is set.
    logic._gameManView = &view;
    view._gameManLogic = &logic;

    BuildTopPanel(screen, view);

    // Top bar: close, title, coins with their "+", keys.
    view._closeButton = &ui::IconButton(screen, "Close", "ui/icon_close", {-860, 470}, 110, "ui/button_red");
    // The ribbon sits between the close button and the counters, its tails clear of both.
    MakeImage(screen, "TitleRibbon", {.position = {-270, 478}, .size = {640, 100}},
              {.sprite = "minigames/title_ribbon", .sliced = false});
    ui::Label(screen, "Title", "GAME MAN", {-270, 482}, {520, 80}, 56, {0.45f, 0.24f, 0.02f, 1})
        .SetLocalizationKey("");  // the game's name, the same in every language
    // Filled in by ui::Counter below and used further down as the end point of the coin flight.
    GameObject* coinIcon = nullptr;
    view._countOfCoins = &ui::Counter(screen, "Coins", "ui/icon_coin", {390, 470}, {260, 96}, &coinIcon);
    view.buyCoins = &ui::IconButton(screen, "BuyCoins", "ui/icon_plus", {560, 470}, 76, "ui/button_green");
    view._countOfSilverKeys = &ui::Counter(screen, "SilverKeys", "gameman/key_silver", {700, 470}, {150, 96});
    view._countOfGoldenKeys = &ui::Counter(screen, "GoldenKeys", "gameman/key_gold", {860, 470}, {150, 96});

    // Right column: the attempts, the refresh button and the boosters held.
    auto& attempts = MakeImage(screen, "AttemptsPannel", {.position = {690, 190}, .size = {340, 260}},
                               {.sprite = "ui/panel_dark", .color = {1, 1, 1, 0.92f}});
    ui::Label(attempts.gameObject(), "Title", "ATTEMPTS", {0, 80}, {300, 60}, 40, ui::kGold);
    view._attemptsCountText = &ui::Label(attempts.gameObject(), "Count", "10", {0, -30}, {260, 140}, 110);
    view._refreshButton =
        &ui::TextButton(screen, "Refresh", "NEW BOARD", {690, -10}, {340, 100}, "ui/button_orange");
    auto& boosters = MakeImage(screen, "Boosters", {.position = {690, -260}, .size = {340, 320}},
                               {.sprite = "ui/panel_dark", .color = {1, 1, 1, 0.85f}});
    ui::Label(boosters.gameObject(), "Title", "YOUR BOOSTERS", {0, 125}, {320, 50}, 32, ui::kGold);
    engine::Handle<engine::Text>* counters[] = {&view._countOfMagnet, &view._countOfTurbo,
                                                &view._countOfTripleRockets, &view._countOfRevives};
    // Matched by position with the counters above: a change of order in one list must be made in
    // the other, or a booster's count would appear beside another's icon.
    const Item boosterItems[] = {Item::Magnet, Item::Turbo, Item::TripleRockets, Item::Revive};
    // Two columns and two rows: i = 0 lands at (-80, 35), i = 1 at (80, 35) and i = 3 at (80,
    // -75).
    for (int i = 0; i < 4; ++i)
        *counters[i] = &ui::Counter(
            boosters.gameObject(), std::string("Count") + GameManSlot::ItemName(boosterItems[i]),
            ItemSprite(boosterItems[i]), {(i % 2) * 160.0f - 80, 35 - (i / 2) * 110.0f}, {150, 96});

    // The board, which grows in a little after the screen opens.
    auto& boardRoot = MakeRect(screen, "BoardRoot", {.position = {0, -50}, .size = {760, 760}});
    // A separate object inside BoardRoot takes the scaling, so BoardRoot itself keeps its size and
    // place.
    auto& scale = MakeRect(boardRoot.gameObject(), "BoardScale", {.size = {760, 760}});
    auto& grow = scale.gameObject().AddComponent<ScaleGameMan>();
    grow.timePause = 0.3f;
    grow.timeScale = 0.6f;
    grow.maxScale = 1.04f;
    grow.Bottom = 8;
    // The decorations hang on BoardRoot and not on BoardScale, so they don't grow with the board.
    BuildDecorations(boardRoot.gameObject(), screen);
    MakeImage(scale.gameObject(), "Frame", {.size = {760, 760}},
              {.sprite = "gameman/board", .sliced = false});
    auto& cells = MakeRect(scale.gameObject(), "Cells", {.size = {700, 700}});
    // Slots are added in index order, so slots[row * size + col] is the cell at that row and
    // column. The tutorial's cell numbers rely on this.
    for (int i = 0; i < GameManView::size * GameManView::size; ++i)
        view.slots.push_back(&BuildCell(cells.gameObject(), i, logic));

    // The coin prizes' flight to the coin counter.
    auto& emitterRect = MakeRect(screen, "CoinsEmitter", engine::StretchRect());
    auto& emitter = emitterRect.gameObject().AddComponent<CoinsAnimation>();
    // The coins fly to the icon of the top bar's counter, and the emitter also gets that counter's
    // text.
    emitter.pointB = coinIcon;
    emitter.text = view._countOfCoins;
    emitter.iconSize = 56;
    view.coinsAnimation = &emitter;

    // Set by BuildTutorial and dereferenced on the line after it, so these two calls can't be
    // swapped.
    GameObject* tutorial = nullptr;
    BuildTutorial(scale.gameObject(), view, &tutorial);
    BuildPreGameWindow(screen, view, attempts.gameObject(), *tutorial);
    BuildFinishWindow(screen, view);
    BuildConfirmWindow(screen, view);
}
