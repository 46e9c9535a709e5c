#pragma once
#include <string>

#include "engine/core/handle.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace engine {

class Graphic;
class Text;

// A one-line text entry: a click focuses it, typed text goes in, Backspace takes the last
// character out, Return (or a press elsewhere) ends the edit. Its Text shows the value with a
// blinking caret while focused; the placeholder shows while it is empty and not focused.
class InputField : public Selectable, public IPointerClickHandler {
public:
    UiEvent<const std::string&> onValueChanged;
    UiEvent<const std::string&> onEndEdit;
    size_t characterLimit = 0;  // characters (not bytes); 0: no limit

    const std::string& text() const { return text_; }
    void SetText(std::string text);
    void SetTextComponent(Text* t);
    void SetPlaceholder(Graphic* g);
    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();

    void OnPointerClick(PointerEventData& e) override;
    void Update() override;
    void OnDisable() override;

private:
    void Refresh();
    void Append(const std::string& typed);
    std::string text_;
    bool focused_ = false;
    bool focusedThisFrame_ = false;
    Handle<Component> textComponent_, placeholder_;
};

// Characters of UTF-8 text (code points).
size_t Utf8Length(const std::string& s);
// Drops the last code point.
void Utf8PopBack(std::string& s);

}  // namespace engine
