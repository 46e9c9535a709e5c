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
    Image& art = sb::Picture(page, "Panel" + std::to_string(index + 1), def.art, def.position, def.size);
    item.items.emplace_back(&art);
    for (size_t i = 0; i < def.bubbles.size(); ++i) {
        const ComicsBubbleDef& b = def.bubbles[i];
        std::string name = "Bubble" + std::to_string(i + 1);
        GameObject* holder = nullptr;
        if (!b.sprite.empty()) {
            Image& balloon = sb::Picture(art.gameObject(), name, b.sprite, b.position, b.size);
            item.items.emplace_back(&balloon);
            holder = &balloon.gameObject();
        } else {
            holder = &sb::Rect(art.gameObject(), name, b.position, b.size).gameObject();
        }
        if (b.key.empty()) continue;
        Vec2 size = b.textSize.x > 0 && b.textSize.y > 0 ? b.textSize : b.size * 0.8f;
        Text& words = sb::Label(*holder, "Words", b.key, b.textPosition, size, b.fontSize, b.bold, b.color);
        item.items.emplace_back(&words);
    }
    return item;
}

ComicsPack BuildPage(GameObject& page, const ComicsLayout& layout, size_t pageIndex) {
    ComicsPack pack;
    if (pageIndex >= layout.pages.size()) return pack;
    const auto& panels = layout.pages[pageIndex];
    for (size_t i = 0; i < panels.size(); ++i) pack.items.push_back(BuildPanel(page, panels[i], i));
    return pack;
}

Button& BuildButton(GameObject& parent, const std::string& name, const ComicsButtonDef& def, Text** label) {
    Button& button = UiBuild::MakeButton(parent, name, {.position = def.position, .size = def.size},
                                         {.sprite = def.sprite});
    Text& text = sb::Label(button.gameObject(), "Label", def.labelKey, {0, 6},
                           {def.size.x - 60, def.size.y - 36}, def.labelSize, true, Color::White());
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
    GameObject& canvas = sb::Canvas(scene, canvasName, kCanvasOrder);
    Image& backdrop = sb::StretchPicture(canvas, "Backdrop", layout.backdrop);
    backdrop.raycastTarget = true;  // nothing under the comic takes taps
    auto& fade = backdrop.gameObject().AddComponent<ComicsBackdrop>();
    fade.target = &backdrop;
    return canvas;
}

void BuildIntro(Scene& scene) {
    ComicsLayout layout = LoadComicsLayout("comics/intro");
    GameObject& canvas = Backdrop(scene, layout, "Canvas");
    GameObject& page = sb::Rect(canvas, "Page", {0, 0}, {1920, 1080}).gameObject();
    auto& comics = scene.CreateObject("Comics").AddComponent<Comics>();
    comics._speed = layout.speed;
    comics.pack = BuildPage(page, layout, 0);
    comics._playBtn = &BuildButton(page, "PlayButton", layout.button, nullptr);
}

void BuildFinal(Scene& scene) {
    ComicsLayout layout = LoadComicsLayout("comics/final");
    GameObject& canvas = Backdrop(scene, layout, "FinalCanvas");
    GameObject& first = sb::Rect(canvas, "FirstBlock", {0, 0}, {1920, 1080}).gameObject();
    GameObject& second = sb::Rect(canvas, "SecondBlock", {0, 0}, {1920, 1080}).gameObject();
    auto& comix = scene.CreateObject("FinalComix").AddComponent<FinalComix>();
    comix.speed = layout.speed;
    comix.firstBlock = &first;
    comix.secondBlock = &second;
    comix.firstPack = BuildPage(first, layout, 0);
    comix.secondPack = BuildPage(second, layout, 1);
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
