/*
 * Edits one line of UTF-8 text while the field is focused. Update takes the frame's typed text,
 * then Backspace, then Return, then presses elsewhere; edits pass through SetText, which applies
 * the limit and reports changes. Refresh then brings the Text and the placeholder in line with the
 * state.
 */
#include "engine/ui/input_field.h"

#include <cmath>

#include "engine/input/input.h"
#include "engine/object/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"

namespace engine {

// Counts the bytes that aren't continuation bytes (10xxxxxx), so a two-byte "é" counts as one.
size_t Utf8Length(const std::string& s) {
    size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

void Utf8PopBack(std::string& s) {
    while (!s.empty()) {
        unsigned char c = static_cast<unsigned char>(s.back());
        s.pop_back();
        // Continuation bytes come off first; the loop ends once the lead byte has gone too.
        if ((c & 0xC0) != 0x80) break;
    }
}

void InputField::SetText(std::string text) {
    if (characterLimit > 0) {
        while (Utf8Length(text) > characterLimit) Utf8PopBack(text);
    }
    // Compared after trimming, so text cut back to the current value raises no event.
    if (text == text_) return;
    text_ = std::move(text);
    Refresh();
    onValueChanged.Invoke(text_);
}

void InputField::SetTextComponent(Text* t) {
    textComponent_ = t;
    Refresh();
}

void InputField::SetPlaceholder(Graphic* g) {
    placeholder_ = g;
    Refresh();
}

void InputField::ActivateInputField() {
    if (!IsInteractable() || focused_) return;
    focused_ = true;
    focusedThisFrame_ = true;
    Refresh();
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before the listeners run, so a listener that calls this again returns at once and
    // onEndEdit isn't repeated.
    focused_ = false;
    Refresh();
    onEndEdit.Invoke(text_);
}

void InputField::OnPointerClick(PointerEventData&) { ActivateInputField(); }

void InputField::OnDisable() {
    Selectable::OnDisable();
    // Disabling drops the focus without invoking onEndEdit.
    focused_ = false;
    Refresh();
}

void InputField::Append(const std::string& typed) {
    std::string t = text_;
    for (size_t i = 0; i < typed.size();) {
        unsigned char c = static_cast<unsigned char>(typed[i]);
        // The lead byte gives the length of the character; a byte that fits no pattern is taken
        // alone, so the loop still advances.
        size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
        std::string ch = typed.substr(i, len);
        i += len;
        if (ch == "\n" || ch == "\r" || ch == "\t") continue;  // one line
        if (characterLimit > 0 && Utf8Length(t) >= characterLimit) break;
        t += ch;
    }
    SetText(std::move(t));
}

void InputField::Update() {
    if (!focused_) return;
    if (!IsInteractable()) {
        DeactivateInputField();
        return;
    }
    Input* input = world().GetSystem<Input>();
    if (!input) return;
    if (!input->typedText().empty()) Append(input->typedText());
    if (input->GetKeyDown("Backspace") && !text_.empty()) {
        std::string t = text_;
        Utf8PopBack(t);
        SetText(std::move(t));
    }
    // Handled after the typed text, so onEndEdit receives characters that arrived in the same
    // frame.
    if (input->GetKeyDown("Return")) {
        DeactivateInputField();
        return;
    }
    // A press anywhere else ends the edit.
    if (!focusedThisFrame_) {
        for (const Touch& t : input->touches()) {
            if (t.phase != TouchPhase::Began) continue;
            UiSystem* ui = UiSystem::Current();
            GameObject* hit = ui ? ui->Raycast(t.position) : nullptr;
            // A hit on the field or one of its children, such as its text, counts as inside.
            if (!hit || (hit != &gameObject() && !hit->IsChildOf(&gameObject()))) {
                DeactivateInputField();
                return;
            }
        }
    }
    focusedThisFrame_ = false;
    Refresh();
}

void InputField::Refresh() {
    if (auto* t = dynamic_cast<Text*>(textComponent_.Get())) {
        // The caret shows for the first half of each second: at 3.2 it is drawn, at 3.7 it isn't.
        // It is added only to the shown text, never to text_.
        bool caret = focused_ && isActiveAndEnabled() && std::fmod(world().clock().unscaledTime, 1.0f) < 0.5f;
        t->richText = false;
        t->SetText(caret ? text_ + "|" : text_);
    }
    if (auto* p = dynamic_cast<Graphic*>(placeholder_.Get())) p->SetEnabled(text_.empty() && !focused_);
}

}  // namespace engine
