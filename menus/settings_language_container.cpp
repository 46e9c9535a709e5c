/*
 * Shows one language in the settings, either as the selected one or as a button that offers it.
 * Setup chooses the language and the click handler, then Enable or Disable picks the look.
 */
#include "menus/settings_language_container.h"

#include "engine/object/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

using namespace engine;

void SettingsLanguageContainer::Setup(const std::string& language,
                                      std::function<void(const std::string&)> onClick) {
    currentLanguage = language;
    // A token of 0 means that no handler is registered; the old one goes first, so repeated calls
    // do not pile up handlers.
    if (clickToken_) OnLanguageClickAct.Remove(clickToken_);
    clickToken_ = onClick ? OnLanguageClickAct.Add(std::move(onClick)) : 0;
    for (const auto& l : languages) {
        // A name missing from the list leaves the flag and texts as they were.
        if (l.name != language) continue;
        for (auto& f : _flags)
            if (Image* img = f.Get()) img->SetSprite(l.flag);
        for (const auto* h : {&_textLanguageEnabled, &_textLanguageDisabled})
            if (Text* t = h->Get()) t->SetText(l.text);
    }
}

void SettingsLanguageContainer::Enable() {
    if (GameObject* o = _objectLanguage.Get()) o->SetActive(true);
    if (Button* b = _buttonChooseLanguage.Get()) b->gameObject().SetActive(false);
}

void SettingsLanguageContainer::Disable() {
    if (GameObject* o = _objectLanguage.Get()) o->SetActive(false);
    if (Button* b = _buttonChooseLanguage.Get()) {
        b->gameObject().SetActive(true);
        b->onClick.RemoveAllListeners();
        // Reads the language at the click, so a later Setup needs no new listener.
        b->onClick.AddListener(this, [this] { OnLanguageClickAct.Raise(currentLanguage); });
    }
}

bool SettingsLanguageContainer::isSelected() const {
    GameObject* o = _objectLanguage.Get();
    return o && o->activeSelf();
}
