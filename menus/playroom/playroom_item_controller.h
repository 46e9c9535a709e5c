#pragma once
// One card of the playroom: a mini-game's artwork, its play button, and while the game cools
// down (or the wheel has no candy) the time left and a bar.
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/object/component.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine
class PlayroomModel;

class PlayroomItemController : public engine::Component {
public:
    struct ItemType {
        std::string name;
        std::vector<engine::Handle<engine::GameObject>> items;
    };
    static constexpr const char* dateFormat = "dd.MM HH:mm:ss";
    static constexpr double secondsToWait = 180;
    static constexpr const char* timeFormat = "mm:ss";

    engine::Handle<engine::Button> _buttonPlay, _buttonDescription;
    engine::Handle<engine::GameObject> _playCaption, _timerObject, description;
    engine::Handle<engine::Text> _timerText;
    engine::Handle<engine::Image> _progressBar;
    std::vector<ItemType> types;
    std::string currentType = "none";

    void SetItemType(const std::string& type);
    void SetupItem(const std::string& type, PlayroomModel& model);
    // Switches between play and timer; false only when not playable and already switched.
    bool UpdateContent(bool canPlayNow);
    void Update() override;

    // Whole seconds as "mm:ss" of a time of day (whole hours are dropped).
    static std::string TimerText(double seconds);
    // Whether the wheel can be played: candy, or no free-candy wait running.
    static bool FortunePlayable();
};
