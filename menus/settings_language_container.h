#pragma once
// One language button of the settings window: the language's flag and name, a "selected" look.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/object/component.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

class SettingsLanguageContainer : public engine::Component {
public:
    struct Language {
        std::string name;  // code
        std::string text;  // display name
        std::string flag;  // flag sprite
    };

    engine::Handle<engine::Button> _buttonChooseLanguage;
    engine::Handle<engine::GameObject> _objectLanguage;  // the "selected" look
    engine::Handle<engine::Text> _textLanguageEnabled, _textLanguageDisabled;
    std::vector<engine::Handle<engine::Image>> _flags;  // the flag pictures of both looks
    std::vector<Language> languages;
    std::string currentLanguage;
    engine::Event<const std::string&> OnLanguageClickAct;

    void Setup(const std::string& language, std::function<void(const std::string&)> onClick);
    void Enable();
    void Disable();

    bool isSelected() const;

private:
    engine::EventToken clickToken_ = 0;
};
