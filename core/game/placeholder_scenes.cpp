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
#include "engine/ui/ui_builder.h"

using namespace engine;
namespace sb = screen_build;

namespace {

// The behaviour behind such a screen. Build fills the public fields after adding the component and
// Start acts on them, so they must be set before Start runs.
class PlaceholderScreen : public Component {
public:
    Game::gameState state = Game::gameState::None;
    Game::Scene next = Game::Scene::None;
    // When true, Start records the comic as seen, the flag by which PreloaderModelView chooses
    // "Map" over "Comics".
    bool marksComicShown = false;
    Handle<Button> tapArea;

    void Start() override {
        if (marksComicShown) {
            // The real comic sets this when it has been played through.
            Progress::game().isComicsShowed = true;
            Progress::Save();
        }
        // None leaves the game state alone. Trip keeps the current time scale and starts the
        // gameplay music.
        if (state != Game::gameState::None) Game::OnStateChange(state);
        if (auto* b = tapArea.Get())
            b->onClick.AddListener(this, [this] {
                if (next != Game::Scene::None) Game::LoadLevel(next);
            });
    }
};

// Lays out the whole screen, then hands the state, the next scene and the tap button to a
// PlaceholderScreen.
void Build(Scene& scene, const char* titleKey, const char* background, Game::gameState state,
           Game::Scene next, bool marksComic) {
    UiBuild::MakeCamera(scene, Color::FromHex(background));
    GameObject& canvas = UiBuild::MakeCanvas(scene, "Canvas");
    UiBuild::MakeImage(canvas, "Background", StretchRect(),
                       {.sprite = "preloader/background", .sliced = false})
        .color = Color{1, 1, 1, 0.35f};
    // Alpha 0 keeps this image invisible; it is there to carry the button that makes the stretched
    // area a tap target.
    Image& tap = UiBuild::MakeImage(canvas, "TapArea", StretchRect(), {.sliced = false});
    tap.color = Color{0, 0, 0, 0};
    UiBuild::MakeImage(canvas, "Panel", {.position = {0, 40}, .size = {1200, 520}},
                       {.sprite = "preloader/picture_frame", .sliced = false});
    // A missing translation still gives a title, since sb::Word falls back to the key, here
    // "RACE".
    UiBuild::MakeText(canvas, "Title", {.position = {0, 150}, .size = {1100, 140}},
                      {.text = sb::Word(titleKey),
                       .key = titleKey,
                       .size = 110,
                       .color = sb::kInk,
                       .font = FontStyle::Bold,
                       .bestFit = true});
    UiBuild::MakeText(canvas, "About", {.position = {0, 10}, .size = {1000, 90}},
                      {.text = sb::Word("THIS SCREEN IS STILL BEING BUILT"),
                       .key = "THIS SCREEN IS STILL BEING BUILT",
                       .size = 52,
                       .color = sb::kInk,
                       .bestFit = true});
    // The hint is left out when there is no next scene, matching the tap listener, which then does
    // nothing.
    if (next != Game::Scene::None)
        UiBuild::MakeText(canvas, "Tap", {.position = {0, -380}, .size = {1000, 90}},
                          {.text = sb::Word("TAP TO CONTINUE"),
                           .key = "TAP TO CONTINUE",
                           .size = 56,
                           .color = sb::kCream,
                           .font = FontStyle::Bold,
                           .bestFit = true});
    auto& screen = scene.CreateObject("Placeholder").AddComponent<PlaceholderScreen>();
    screen.state = state;
    screen.next = next;
    screen.marksComicShown = marksComic;
    screen.tapArea = &UiBuild::AddButton(tap);
}

}  // namespace

void RegisterPlaceholderScenes(World& world) {
    // Game::SceneToLoad turns both Trip and TripEndless into "Trip", so this one registration
    // serves both kinds of run. A tap asks Game::LoadLevel for the map, which goes through the
    // preloader scene.
    world.RegisterScene("Trip", [](Scene& s) {
        Build(s, "RACE", "#e24b3b", Game::gameState::Trip, Game::Scene::Map, false);
    });
}
