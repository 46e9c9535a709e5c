// The cloud restore dialog: Fluffy over a panel with the device's progress and the cloud copy
// side by side, a marker on the one ahead, the question of the current step, two step dots, and
// the tick and the cross.
#include "menus/rate/cloud_restore_layout.h"

#include "engine/anim/animation_player.h"
#include "engine/object/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builder.h"
#include "menus/menu_window_kit.h"
#include "menus/rate_us_window.h"
#include "services/cloud/cloud_game_save.h"

using namespace engine;
namespace mk = menu_kit;

namespace {

const Color kInk{0.17f, 0.2f, 0.25f, 1};
const Color kMuted{0.40f, 0.45f, 0.52f, 1};
const Color kDotOn{0.98f, 0.62f, 0.12f, 1};
const Color kDotOff{0.80f, 0.82f, 0.86f, 1};
// Positions below are derived from these two sizes, so a change here moves the mascot, dots, icons
// and markers along with the edges.
const Vec2 kPanelSize{1400, 900};
const Vec2 kCardSize{580, 330};

// The parts of one card that the dialog needs later. The scene objects own them; this struct only
// carries the pointers from MakeCard to the dialog's fields.
struct Card {
    Text* level = nullptr;
    Text* coins = nullptr;
    Text* distance = nullptr;
    GameObject* better = nullptr;
    GameObject* worse = nullptr;
};

// A tag on the card's top edge that says which side is ahead.
GameObject& Marker(GameObject& card, const std::string& name, const std::string& key,
                   const std::string& sprite) {
    // Half the card's height up is y = 165, the top edge itself, so the tag lies half on the card
    // and half above it.
    Image& tag = UiBuild::MakeImage(card, name, {.position = {0, kCardSize.y / 2}, .size = {260, 66}},
                                    {.sprite = sprite});
    mk::Label(tag.gameObject(), "Text", key, {0, 2}, {236, 54}, 30, true, Color::White());
    return tag.gameObject();
}

Card MakeCard(GameObject& panel, const std::string& name, float x, const std::string& titleKey,
              const std::string& icon) {
    Card c;
    Image& card =
        UiBuild::MakeImage(panel, name, {.position = {x, 0}, .size = kCardSize}, {.sprite = "ui/list_item"});
    GameObject& o = card.gameObject();
    mk::Picture(o, "Icon", icon, {-kCardSize.x / 2 + 64, 100}, {76, 76});
    mk::Label(o, "Title", titleKey, {45, 100}, {400, 64}, 38, true, kInk);
    struct Row {
        const char* key;
        Text** value;
        const char* rowIcon;
    };
    // Each row keeps the address of a field of c, so the loop below both creates the value text
    // and stores it in the right field. The values start empty.
    const Row rows[] = {{"LEVEL", &c.level, "hub/star_full"},
                        {"COINS", &c.coins, "ui/icon_coin"},
                        {"DISTANCE", &c.distance, "hud/icon_flag"}};
    // The rows fall at y = 20, -42 and -104. The last one, 52 high, ends at -130, still inside the
    // card's lower edge at -165.
    float y = 20;
    for (const Row& r : rows) {
        mk::Picture(o, std::string(r.key) + "Icon", r.rowIcon, {-kCardSize.x / 2 + 70, y}, {50, 50});
        mk::Label(o, std::string(r.key) + "Label", r.key, {-60, y}, {240, 52}, 32, false, kMuted,
                  TextAnchor::MiddleLeft);
        *r.value = &mk::Label(o, std::string(r.key) + "Value", "", {170, y}, {220, 52}, 34, true, kInk,
                              TextAnchor::MiddleRight);
        y -= 62;
    }
    // Both markers share one spot on the edge and both are left active here, so only one of them
    // should be shown at a time.
    c.better = &Marker(o, "Better", "AHEAD", "ui/button_green");
    c.worse = &Marker(o, "Worse", "BEHIND", "ui/button_grey");
    return c;
}

// Two dots: the lit one is the current step.
GameObject& StepDots(GameObject& panel, const std::string& name, int lit) {
    // Measured from the panel's lower edge: -450 + 26 puts the dots at y = -424, below the answer
    // buttons. The two dots stand at x = -24 and 24.
    GameObject& dots =
        UiBuild::MakeRect(panel, name, {.position = {0, -kPanelSize.y / 2 + 26}, .size = {120, 30}})
            .gameObject();
    for (int i = 0; i < 2; ++i)
        UiBuild::MakeImage(dots, "Dot" + std::to_string(i + 1),
                           {.position = {-24.0f + 48 * i, 0}, .size = {26, 26}},
                           {.sprite = "ui/slider_handle", .color = i == lit ? kDotOn : kDotOff});
    return dots;
}

}  // namespace

// The rate window must already have its mascot and its own panel set, because both are read here.
void BuildCloudRestoreDialog(GameObject& canvas, GameObject& root, RateUsWindow& rate) {
    auto& d = canvas.AddComponent<CloudGameSave>();
    d._root = &root;
    d.fluffyRate = rate.fluffyRate;
    // The rate window shows its own panel when it opens; the dialog shows only its own.
    if (GameObject* ratePanel = rate._rootRate.Get()) ratePanel->SetActive(false);
    // A sibling of the rate panel under the shared root, with its own shade, so either window can
    // be shown without the other.
    GameObject& saveRoot = UiBuild::MakeRect(root, "Save", StretchRect()).gameObject();
    d._rootSave = &saveRoot;
    mk::Shade(saveRoot);
    Image& panel = mk::Panel(saveRoot, "Panel", {0, -30}, kPanelSize);
    GameObject& p = panel.gameObject();
    d.goPanel = &p;
    mk::WindowAnimation(p);

    // Centred 10 above the panel's top edge, so the mascot rises out of the panel by more than
    // half its height.
    Image& fluffy = mk::Picture(p, "Fluffy", "minigames/mascot", {0, kPanelSize.y / 2 + 10}, {230, 230});
    for (float x : {-34.0f, 34.0f})
        mk::Picture(fluffy.gameObject(), "Pupil", "minigames/mascot_pupil", {x, 30}, {26, 26});
    d.fluffyRestore = &fluffy.gameObject();
    mk::Label(p, "Title", "RESTORE PROGRESS", {0, 280}, {1100, 80}, 54, true, kInk);

    // With 580 wide cards at x = -320 and 320, the inner edges are at -30 and 30, which leaves 60
    // between them, and the outer edges at 610 stay inside the panel's 700.
    Card local = MakeCard(p, "Current", -320, "THIS DEVICE", "services/device");
    Card cloud = MakeCard(p, "Cloud", 320, "CLOUD SAVE", "services/cloud");
    d.txtLevel = local.level;
    d.txtCoins = local.coins;
    d.txtDistance = local.distance;
    d.currentBetter = local.better;
    d.currentWorse = local.worse;
    d.txtLevelCloud = cloud.level;
    d.txtCoinsCloud = cloud.coins;
    d.txtDistanceCloud = cloud.distance;
    d.cloudBetter = cloud.better;
    d.cloudWorse = cloud.worse;

    const Vec2 questionSize{1240, 110};
    // The three questions occupy the same place and are all left active under the hidden root, so
    // whoever opens the dialog must leave just one of them on.
    d.askProgressDeleteText =
        &mk::Label(p, "Ask", "LOAD THE CLOUD SAVE ON THIS DEVICE?", {0, -222}, questionSize, 40, true, kInk)
             .gameObject();
    // Asked when the cloud copy is about to win and the device's progress is lost.
    d.curProgressDeleteText =
        &mk::Label(p, "ConfirmReplace",
                   "THE PROGRESS ON THIS DEVICE WILL BE REPLACED BY THE CLOUD SAVE. ARE YOU SURE?", {0, -222},
                   questionSize, 36, true, kInk)
             .gameObject();
    // The opposite case: the device's progress is kept and the cloud copy is overwritten.
    d.prevProgressDeleteText =
        &mk::Label(p, "ConfirmKeep",
                   "THE CLOUD SAVE WILL BE REPLACED BY THE PROGRESS ON THIS DEVICE. ARE YOU SURE?", {0, -222},
                   questionSize, 36, true, kInk)
             .gameObject();

    // The answers are the cross and the tick, the same in every language.
    d.no = &mk::KitButton(p, "No", {-200, -345}, {300, 120}, "ui/button_red", "", "ui/icon_close");
    d.yes = &mk::KitButton(p, "Yes", {200, -345}, {300, 120}, "ui/button_green", "", "ui/icon_check");
    // Both pairs of dots lie on the same spot and differ only in which dot is lit, so one pair
    // belongs to each step.
    d.firstPhaseObject = &StepDots(p, "Step1", 0);
    d.secondPhaseObject = &StepDots(p, "Step2", 1);
    // Hidden by itself and not only through the root: the rate window's Init switches the shared
    // root on, and the dialog would otherwise appear with it.
    saveRoot.SetActive(false);
}
