#pragma once
// What the shared menu windows (coins and fuel, mail box, dialogs, settings) have in common: their
// layout data, the show/hide clips of shade and panel, a stand-in background when a window scene
// is started on its own, and small layout helpers over the UI kit.
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/object/component.h"
#include "engine/ui/ui_types.h"
#include "nlohmann/json_fwd.hpp"

namespace engine {
class AnimationPlayer;
class Button;
class GameObject;
class Image;
class Scene;
class Text;
}  // namespace engine

namespace menu_kit {

// content/menus/windows.json, read once; a missing or unreadable file logs once and gives {}.
const nlohmann::json& Data();
// The layout data in a text of that file's form: its object, or {} when it isn't one (one log line).
nlohmann::json ReadWindowData(std::string_view text);
// A number or text of a section of the file, or the fallback.
float Number(const char* section, const char* key, float fallback);
std::string Word(const char* section, const char* key, const std::string& fallback);
// The same over given layout data.
float NumberIn(const nlohmann::json& data, const char* section, const char* key, float fallback);
std::string WordIn(const nlohmann::json& data, const char* section, const char* key,
                   const std::string& fallback);

// True when the scene was loaded as the only scene (`--scene <name>`), not over another screen.
bool IsStandalone(const engine::Scene& scene);
// A camera and a menu-like backdrop for a window scene started on its own.
void AddStandaloneBackdrop(engine::Scene& scene);

// Makes the clips "shade_show", "shade_hide", "pane_show" and "pane_hide" (content/menus/clips/)
// known to the animation players.
void InstallWindowClips();
// An animation player on the object, in real time (windows open while the game is stopped), with
// the window clips and nothing played on start.
engine::AnimationPlayer& WindowAnimation(engine::GameObject& object);
// Plays the clip; when it ends (or at once when the clip is missing) runs then, once.
void PlayThen(engine::AnimationPlayer& player, const std::string& clip, std::function<void()> then);

// Layout helpers (canvas units, y up, from the parent's centre).
engine::GameObject& Shade(engine::GameObject& canvas);
engine::Image& Panel(engine::GameObject& parent, const std::string& name, engine::Vec2 position,
                     engine::Vec2 size);
// The orange header along the panel's top edge, with the title on it.
engine::Text& Title(engine::GameObject& panel, const std::string& key, float panelHeight, float panelWidth);
engine::Text& Label(engine::GameObject& parent, const std::string& name, const std::string& key,
                    engine::Vec2 position, engine::Vec2 size, int fontSize, bool bold = false,
                    engine::Color color = engine::Color{0.17f, 0.2f, 0.25f, 1},
                    engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);
engine::Button& KitButton(engine::GameObject& parent, const std::string& name, engine::Vec2 position,
                          engine::Vec2 size, const std::string& sprite, const std::string& labelKey,
                          const std::string& icon = "", int labelSize = 40);
// The round close button at a panel's top right corner.
engine::Button& CloseButton(engine::GameObject& panel, engine::Vec2 panelSize);
engine::Image& Picture(engine::GameObject& parent, const std::string& name, const std::string& sprite,
                       engine::Vec2 position, engine::Vec2 size);

// A window's close that runs once: a second close during the hide animation does nothing, and
// showing the window again drops the close that was waiting for the animation.
class CloseOnce {
public:
    // Plays the clip (when there is one) and runs done at its end; false while a close is pending.
    bool Close(engine::AnimationPlayer* player, const std::string& clip, std::function<void()> done);
    void Cancel();
    bool pending() const { return pending_; }

private:
    engine::AnimationPlayer* player_ = nullptr;
    unsigned long long token_ = 0;
    bool pending_ = false;
};

// The load every window opener does: unless its window is already there, the window's scene is
// loaded over the current ones and the load waits a frame; then `ready` runs. The wait runs on the
// host, and the mark that a load is under way is tied to it: a host that goes away during the wait
// takes the wait along and leaves no mark behind, so the next request starts afresh.
class WindowLoad {
public:
    using Ready = std::function<void(engine::World&)>;
    bool busy() const;
    // Starts a load on host; does nothing and gives false while one is under way.
    bool Start(engine::Component& host, const std::string& scene, bool alreadyThere, Ready ready);

private:
    engine::Routine Run(engine::World& world, std::string scene, bool alreadyThere, Ready ready);
    engine::Handle<engine::Component> host_;
    engine::RoutineHandle routine_{};
};

// The text of a key in the current language (the key itself when the table lacks it).
std::string Tr(const std::string& key);

}  // namespace menu_kit
