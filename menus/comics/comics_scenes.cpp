/*
 * Builds the two comic scenes from their layout files and hands the finished graphics to the
 * components that animate them. Each builder loads a layout, sets up camera, canvas and backdrop,
 * then turns each page into a ComicsPack whose order is the order of the fades. A missing layout
 * or page gives an empty pack, so the comic goes straight on to its button. The components find
 * their graphics through the handles filled in here, not by object name.
 */
#include "menus/comics/comics_scenes.h"

#include <string>

#include "core/game/screen_build.h"
#include "engine/object/game_object.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builder.h"
#include "menus/comics/comics.h"
#include "menus/comics/comics_backdrop.h"
#include "menus/comics/comics_layout.h"
#include "menus/comics/final_comix.h"

using namespace engine;
namespace sb = screen_build;

namespace {

constexpr int kCanvasOrder = 100;  // over the race and its interface when opened over them

// One panel: its picture first (the fades watch it), then each bubble and its words.
ComicsPackItem BuildPanel(GameObject& page, const ComicsPanelDef& def, size_t index) {
    ComicsPackItem item;
    Image& art = UiBuild::MakeImage(page, "Panel" + std::to_string(index + 1),
                                    {.position = def.position, .size = def.size},
                                    {.sprite = def.art, .sliced = false});
    // Has to be the first entry: ComicsPackItem::Alpha reads only that one, and both fades stop by
    // it.
    item.items.emplace_back(&art);
    for (size_t i = 0; i < def.bubbles.size(); ++i) {
        const ComicsBubbleDef& b = def.bubbles[i];
        std::string name = "Bubble" + std::to_string(i + 1);
        GameObject* holder = nullptr;
        // The words always get a holder placed at the bubble's position, with or without a
        // balloon, so textPosition means the same in both cases. Only the balloon joins the fade,
        // as a bare rect has no graphic.
        if (!b.sprite.empty()) {
            Image& balloon =
                UiBuild::MakeImage(art.gameObject(), name, {.position = b.position, .size = b.size},
                                   {.sprite = b.sprite, .sliced = false});
            item.items.emplace_back(&balloon);
            holder = &balloon.gameObject();
        } else {
            holder = &UiBuild::MakeRect(art.gameObject(), name, {.position = b.position, .size = b.size})
                          .gameObject();
        }
        // Comes after the balloon has been added, so a bubble without a key still shows and fades
        // its picture.
        if (b.key.empty()) continue;
        // ReadBubble already fills in a missing text size; this catches a zero or negative one,
        // and a definition not read from JSON. Both sides must be positive, so 300×0 on a 400×200
        // bubble becomes 320×160.
        Vec2 size = b.textSize.x > 0 && b.textSize.y > 0 ? b.textSize : b.size * 0.8f;
        Text& words = UiBuild::MakeText(*holder, "Words", {.position = b.textPosition, .size = size},
                                        {.text = sb::Word(b.key),
                                         .key = b.key,
                                         .size = b.fontSize,
                                         .color = b.color,
                                         .font = b.bold ? FontStyle::Bold : FontStyle::Regular,
                                         .bestFit = true});
        item.items.emplace_back(&words);
    }
    return item;
}

// An index past the last page gives an empty pack, which PanelsIn and PackOut pass through without
// waiting for a frame.
ComicsPack BuildPage(GameObject& page, const ComicsLayout& layout, size_t pageIndex) {
    ComicsPack pack;
    if (pageIndex >= layout.pages.size()) return pack;
    const auto& panels = layout.pages[pageIndex];
    for (size_t i = 0; i < panels.size(); ++i) pack.items.push_back(BuildPanel(page, panels[i], i));
    return pack;
}

// label may be null when the caller has no use for the text; otherwise it receives the label's
// address.
Button& BuildButton(GameObject& parent, const std::string& name, const ComicsButtonDef& def, Text** label) {
    Button& button = UiBuild::MakeButton(parent, name, {.position = def.position, .size = def.size},
                                         {.sprite = def.sprite});
    // The label is inset from the button: one of 420×140 leaves it 360×104, raised by 6.
    Text& text = UiBuild::MakeText(button.gameObject(), "Label",
                                   {.position = {0, 6}, .size = {def.size.x - 60, def.size.y - 36}},
                                   {.text = sb::Word(def.labelKey),
                                    .key = def.labelKey,
                                    .size = def.labelSize,
                                    .color = Color::White(),
                                    .font = FontStyle::Bold,
                                    .bestFit = true});
    if (label) *label = &text;
    return button;
}

GameObject& Backdrop(Scene& scene, const ComicsLayout& layout, const std::string& canvasName) {
    // Drawn before any other camera: over the race, the race's own view stays under the backdrop.
    GameObject& cameraObject = scene.CreateObject("Comics Camera");
    cameraObject.transform().SetPosition(Vec3{0, 0, -10});
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.orthographicSize = 3.6f;
    camera.backgroundColor = layout.background;
    camera.depth = -100;
    GameObject& canvas = UiBuild::MakeCanvas(scene, canvasName, kCanvasOrder);
    Image& backdrop =
        UiBuild::MakeImage(canvas, "Backdrop", StretchRect(), {.sprite = layout.backdrop, .sliced = false});
    backdrop.raycastTarget = true;  // nothing under the comic takes taps
    // ComicsBackdrop takes the image's alpha at its start as the goal of the fade, so the image
    // must have its final colour by then.
    auto& fade = backdrop.gameObject().AddComponent<ComicsBackdrop>();
    fade.target = &backdrop;
    return canvas;
}

void BuildIntro(Scene& scene) {
    ComicsLayout layout = LoadComicsLayout("comics/intro");
    GameObject& canvas = Backdrop(scene, layout, "Canvas");
    GameObject& page = UiBuild::MakeRect(canvas, "Page", {.size = {1920, 1080}}).gameObject();
    // The component sits on an object of its own, outside the canvas. Its fields are filled after
    // AddComponent and must be set before Start runs, because Start hides the pack, loads the
    // pictures and hides the button.
    auto& comics = scene.CreateObject("Comics").AddComponent<Comics>();
    comics._speed = layout.speed;
    comics.pack = BuildPage(page, layout, 0);
    comics._playBtn = &BuildButton(page, "PlayButton", layout.button, nullptr);
}

void BuildFinal(Scene& scene) {
    ComicsLayout layout = LoadComicsLayout("comics/final");
    GameObject& canvas = Backdrop(scene, layout, "FinalCanvas");
    // Each page has its own block, so FinalComix can switch off a page with everything on it in
    // one call.
    GameObject& first = UiBuild::MakeRect(canvas, "FirstBlock", {.size = {1920, 1080}}).gameObject();
    GameObject& second = UiBuild::MakeRect(canvas, "SecondBlock", {.size = {1920, 1080}}).gameObject();
    auto& comix = scene.CreateObject("FinalComix").AddComponent<FinalComix>();
    comix.speed = layout.speed;
    comix.firstBlock = &first;
    comix.secondBlock = &second;
    comix.firstPack = BuildPage(first, layout, 0);
    // Index 1 is the second page of the file; with only one page there this pack is empty and just
    // the button follows.
    comix.secondPack = BuildPage(second, layout, 1);
    // One variable serves both buttons, so firstButtonText must be stored before the second
    // BuildButton call overwrites it.
    Text* text = nullptr;
    Button& firstButton = BuildButton(first, "FirstButton", layout.firstButton, &text);
    firstButton.gameObject().SetActive(false);  // the pages turn by themselves
    comix.firstButton = &firstButton;
    comix.firstButtonImage = firstButton.gameObject().GetComponent<Image>();
    comix.firstButtonText = text;
    Button& secondButton = BuildButton(second, "SecondButton", layout.button, &text);
    comix.secondButton = &secondButton;
    comix.secondButtonImage = secondButton.gameObject().GetComponent<Image>();
    comix.secondButtonText = text;
}

}  // namespace

void RegisterComicsScenes(World& world) {
    world.RegisterScene("Comics", BuildIntro);
    world.RegisterScene("FinalComics", BuildFinal);
}
