// Stand-in for the race until that screen is built: each says
// on screen what it is, sets the game state the real scene sets, and a tap moves on.
#include <string>

#include "core/game/game.h"
#include "core/game/screen_build.h"
#include "core/game/startup_scenes.h"
#include "core/progress/progress.h"
#include "engine/object/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

using namespace engine;
namespace sb = screen_build;

namespace {

class PlaceholderScreen : public Component {
public:
    Game::gameState state = Game::gameState::None;
    Game::Scene next = Game::Scene::None;
    bool marksComicShown = false;
    Handle<Button> tapArea;

    void Start() override {
        if (marksComicShown) {
            // The real comic sets this when it has been played through.
            Progress::game().isComicsShowed = true;
            Progress::Save();
        }
        if (state != Game::gameState::None) Game::OnStateChange(state);
        if (auto* b = tapArea.Get())
            b->onClick.AddListener(this, [this] {
                if (next != Game::Scene::None) Game::LoadLevel(next);
            });
    }
};

void Build(Scene& scene, const char* titleKey, const char* background, Game::gameState state,
           Game::Scene next, bool marksComic) {
    sb::Camera(scene, Color::FromHex(background));
    GameObject& canvas = sb::Canvas(scene, "Canvas", 0);
    sb::StretchPicture(canvas, "Background", "preloader/background").color = Color{1, 1, 1, 0.35f};
    Image& tap = sb::StretchPicture(canvas, "TapArea", "");
    tap.color = Color{0, 0, 0, 0};
    sb::Picture(canvas, "Panel", "preloader/picture_frame", {0, 40}, {1200, 520});
    sb::Label(canvas, "Title", titleKey, {0, 150}, {1100, 140}, 110, true, sb::kInk);
    sb::Label(canvas, "About", "THIS SCREEN IS STILL BEING BUILT", {0, 10}, {1000, 90}, 52, false, sb::kInk);
    if (next != Game::Scene::None)
        sb::Label(canvas, "Tap", "TAP TO CONTINUE", {0, -380}, {1000, 90}, 56, true, sb::kCream);
    auto& screen = scene.CreateObject("Placeholder").AddComponent<PlaceholderScreen>();
    screen.state = state;
    screen.next = next;
    screen.marksComicShown = marksComic;
    screen.tapArea = &sb::ButtonOn(tap);
}

}  // namespace

void RegisterPlaceholderScenes(World& world) {
    world.RegisterScene("Trip", [](Scene& s) {
        Build(s, "RACE", "#e24b3b", Game::gameState::Trip, Game::Scene::Map, false);
    });
}
