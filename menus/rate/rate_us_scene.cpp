// Lays out the rate window of the scene "restoreProgress": Fluffy, five stars, the rate button
// (greyed until a star is touched), feedback and close.
#include "engine/anim/animation_player.h"
#include "engine/object/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_builder.h"
#include "menus/menu_window_kit.h"
#include "menus/rate/cloud_restore_layout.h"
#include "menus/rate_us_window.h"

using namespace engine;
namespace mk = menu_kit;

namespace {

const Color kInk{0.17f, 0.2f, 0.25f, 1};

// Started on its own (`--scene restoreProgress`), the window opens itself.
class StandaloneRate : public Component {
public:
    // Nobody calls RateUsWindow::Show in this case, so Init is called directly and no yes or no
    // action is set.
    void Start() override {
        if (auto* w = world().FindObjectOfType<RateUsWindow>(true)) w->Init();
    }
};

void BuildRateUs(Scene& scene) {
    const bool standalone = mk::IsStandalone(scene);
    if (standalone) mk::AddStandaloneBackdrop(scene);
    // Show looks for an object of this name to decide whether the scene still has to be loaded, so
    // the canvas must carry it.
    GameObject& canvas = UiBuild::MakeCanvas(scene, RateUsWindow::kRoot, 40);
    // The window component sits on the canvas, above the root that Close hides, so hiding the
    // window does not switch the component's object off.
    auto& w = canvas.AddComponent<RateUsWindow>();
    GameObject& root = UiBuild::MakeRect(canvas, "Root", StretchRect()).gameObject();
    w._root = &root;
    GameObject& shade = mk::Shade(root);
    w.shade = &shade;
    w._animationShadow = &mk::WindowAnimation(shade);
    // Holds the rate panel alone, so that it can be switched apart from the restore dialog, which
    // hangs under the same root.
    GameObject& rateRoot = UiBuild::MakeRect(root, "Rate", StretchRect()).gameObject();
    w._rootRate = &rateRoot;
    Image& panel = mk::Panel(rateRoot, "Panel", {0, 0}, {1100, 760});
    GameObject& p = panel.gameObject();
    w._animationPanel = &mk::WindowAnimation(p);
    Image& fluffy = mk::Picture(p, "Fluffy", "minigames/mascot", {0, 240}, {280, 280});
    for (float x : {-42.0f, 42.0f})
        mk::Picture(fluffy.gameObject(), "Pupil", "minigames/mascot_pupil", {x, 36}, {31, 31});
    w.fluffyRate = &fluffy.gameObject();
    // Lies exactly over the first mascot; Init shows that one and hides this one.
    w.fluffyRestore = &mk::Picture(p, "FluffyRestore", "minigames/mascot", {0, 240}, {280, 280}).gameObject();
    mk::Label(p, "Title", "DO YOU LIKE DROVIK 2?", {0, 70}, {980, 80}, 54, true, kInk);
    mk::Label(p, "Text", "TAP THE STARS TO RATE US", {0, 6}, {980, 56}, 36, false, kInk);
    // The width matters to RateUsWindow::TouchAt, which splits the area into five equal parts: 800
    // / 5 = 160, the same as the distance between the stars.
    RectTransform& area = UiBuild::MakeRect(p, "Stars", {.position = {0, -100}, .size = {800, 150}});
    w.starArea = &area;
    // Centres run from -320 to 320, so each star stands in the middle of its fifth, with 20 free
    // between neighbours 140 wide.
    for (int i = 0; i < 5; ++i) {
        Toggle& star = UiBuild::MakeToggle(area.gameObject(), "Star" + std::to_string(i + 1),
                                           {.position = {-320.0f + i * 160, 0}, .size = {140, 140}},
                                           {.box = "hub/star_empty", .check = "hub/star_full"});
        w.stars.emplace_back(&star);
    }
    w._buttonRate =
        &mk::KitButton(p, "RateButton", {190, -270}, {380, 120}, "ui/button_green", "RATE", "", 48);
    // The grey twin has the same place and size as the green button. Init shows the grey one, and
    // the first touch on the stars swaps them.
    w._objectButtonRateInactive =
        &mk::KitButton(p, "RateButtonInactive", {190, -270}, {380, 120}, "ui/button_grey", "RATE", "", 48)
             .gameObject();
    w._buttonFeedback = &mk::KitButton(p, "Feedback", {-230, -270}, {380, 120}, "ui/button_blue", "FEEDBACK",
                                       "ui/icon_mail", 40);
    w._buttonClose = &mk::CloseButton(p, {1100, 760});
    // Has to follow the lines that set fluffyRate and _rootRate, since the dialog takes both from
    // the window.
    BuildCloudRestoreDialog(canvas, root, w);
    // Loaded over another scene, the window stays hidden until Init switches the root on.
    if (standalone)
        scene.CreateObject("StandaloneRate").AddComponent<StandaloneRate>();
    else
        root.SetActive(false);
}

}  // namespace

// Show loads the scene only if the world knows it, so this must run before the first Show.
void RegisterRateUsScene(World& world) { world.RegisterScene(RateUsWindow::kScene, BuildRateUs); }
