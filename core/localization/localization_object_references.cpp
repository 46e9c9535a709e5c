/*
 * Writes the current language's texts into listed labels. A pair whose label is gone or whose key
 * the table lacks is skipped with a warning, so its label keeps the old text; there is no fallback
 * to English here as in GetWord.
 */
#include "core/localization/localization_object_references.h"

#include "core/game/menu_link.h"
#include "core/localization/localization_manager_drovik.h"
#include "engine/core/log.h"
#include "engine/ui/text.h"

void LocalizationObjectReferences::RefreshLanguageLables() {
    LanguageTable table = LocalizationManagerDrovik::instance().currentlyLanguageDatabase();
    for (const LocalizationPair& pair : Pairs) {
        engine::Text* label = pair.UITextReference.Get();
        if (!label) {
            engine::Log::Warning("Text label is null. Please check it");
            continue;
        }
        auto it = table.find(pair.StringKey);
        if (it == table.end()) {
            engine::Log::Warning("Localization data base isn't contains key \"" + pair.StringKey + "\"");
            continue;
        }
        label->SetText(it->second);
    }
}

void locRefrash::OnEnable() {
    // Catches up with a language picked while this component was disabled, when the subscription
    // below does not run.
    refreshLanguege();
    SubscribeWhileEnabled(MenuLink::languageChanged, [this] { refreshLanguege(); });
}

void locRefrash::refreshLanguege() {
    for (const auto& h : localizationObjects)
        if (LocalizationObjectReferences* refs = h.Get()) refs->RefreshLanguageLables();
}
