/*
 * Keeps the current language's texts and serves them to labels. A manager switches language
 * through Load, which turns the wanted code into a supported one, fills its own table, copies that
 * to a table held by the World and has the labels relocalized. Label lookups go to the World's
 * table through LookUp, which can load a language by itself while no manager exists. A key the
 * current table lacks falls to an English table, read at the first such miss.
 */
#include "core/localization/localization_manager_drovik.h"

#include "engine/core/log.h"
#include "engine/data/preference_store.h"
#include "engine/scene/scene_slot.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"

namespace {
engine::SceneSlot<LocalizationManagerDrovik>& Slot() {
    return engine::World::Current().Service<engine::SceneSlot<LocalizationManagerDrovik>>();
}
}  // namespace

LocalizationManagerDrovik& LocalizationManagerDrovik::instance() { return Slot().GetOrMake(kObjectName); }

LocalizationManagerDrovik::LabelTable& LocalizationManagerDrovik::Labels() {
    return engine::World::Current().Service<LabelTable>();
}

void LocalizationManagerDrovik::Awake() {
    if (code_.empty()) Load(LoadLanguageCode());
}

std::string LocalizationManagerDrovik::GetWord(const std::string& key) const {
    auto it = table_.find(key);
    return it == table_.end() ? Fallback(key) : it->second;
}

std::string LocalizationManagerDrovik::Fallback(const std::string& key) {
    LabelTable& labels = Labels();
    if (!labels.englishLoaded) {
        // Set whatever the load returns, so English is read once per World even if its table comes
        // back empty.
        labels.englishLoaded = true;
        labels.english = LanguageLibrary::Get().LoadTable(kDefaultLanguage);
    }
    auto it = labels.english.find(key);
    if (it != labels.english.end() && !it->second.empty()) return it->second;
    return key;
}

void LocalizationManagerDrovik::Refrash() { Load(LoadLanguageCode()); }

std::string LocalizationManagerDrovik::LoadLanguageCode() const { return PickLanguage(keyForSaving); }

std::string LocalizationManagerDrovik::PickLanguage(const std::string& keyForSaving) {
    engine::PreferenceStore& prefs = engine::Prefs();
    // Returned unchecked; Resolve later swaps a code the library lacks for English.
    if (prefs.HasKey(keyForSaving)) return prefs.GetString(keyForSaving);
    const LanguageLibrary& library = LanguageLibrary::Get();
    std::string culture = deviceCulture ? deviceCulture() : std::string();
    if (auto code = library.MatchCulture(culture)) return *code;
    // A culture such as "de-AT" without a match of its own is cut to "de"; with no dash, find
    // gives npos and the whole text stays.
    std::string part = culture.substr(0, culture.find('-'));
    std::string system = library.EnglishLanguageName(part);
    std::string result;
    // The loop has no break, so the last language whose English name contains this one wins. An
    // empty name is kept out because find would match it everywhere.
    if (!system.empty())
        for (const auto& l : library.languages())
            if (l.englishName.find(system) != std::string::npos) result = l.code;
    return result.empty() ? kDefaultLanguage : result;
}

void LocalizationManagerDrovik::SaveLanguageCode(const std::string& languageCode) {
    engine::Prefs().SetString(keyForSaving, languageCode);
    engine::Prefs().Save();
}

void LocalizationManagerDrovik::SaveNextAvailableLanguage(const std::string& language) {
    if (!LanguageLibrary::Get().IsSupported(language)) return;
    SaveLanguageCode(language);
    Load(language);
}

// Counts from the loaded code_, not from the saved choice. Of three languages, index 2 wraps to 0,
// and a code_ that is not in the list also gives 0.
void LocalizationManagerDrovik::SaveNextAvailableLanguage(bool apply) {
    const auto& list = LanguageLibrary::Get().languages();
    if (list.empty()) return;
    size_t next = 0;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].code == code_) next = i + 1 < list.size() ? i + 1 : 0;
    SaveLanguageCode(list[next].code);
    if (apply) Load(list[next].code);
}

std::string LocalizationManagerDrovik::Resolve(const std::string& code, LanguageTable& table) {
    const LanguageLibrary& library = LanguageLibrary::Get();
    std::string chosen = code;
    // A saved code the game doesn't have (an older build's, a hand-edited one) falls back to
    // English rather than to an empty table; the saved choice itself is left alone.
    if (!library.IsSupported(chosen)) {
        engine::Log::Warning("Language \"" + code + "\" is not supported; using " + kDefaultLanguage);
        chosen = kDefaultLanguage;
    }
    table = library.LoadTable(chosen);
    return chosen;
}

void LocalizationManagerDrovik::Load(const std::string& code) {
    code_ = Resolve(code, table_);
    LabelTable& labels = Labels();
    labels.table = table_;
    if (!labels.loaded) {
        // Raised before RelocalizeAll, so that a lookup made during it reads the table instead of
        // calling Load again.
        labels.loaded = true;
        engine::Text::SetLocalizer([](const std::string& key) { return LookUp(key); });
    }
    engine::Text::RelocalizeAll();
}

std::optional<std::string> LocalizationManagerDrovik::LookUp(const std::string& key) {
    LabelTable& labels = Labels();
    if (!labels.loaded) {
        if (auto* m = Slot().Get()) {
            m->Load(m->code_.empty() ? m->LoadLanguageCode() : m->code_);
        } else {
            // The key has to equal the default of keyForSaving, or the labels and a manager made
            // later could pick different languages.
            Resolve(PickLanguage("currentlyLanguageCode"), labels.table);
            labels.loaded = true;
            engine::Text::SetLocalizer([](const std::string& k) { return LookUp(k); });
        }
    }
    auto it = labels.table.find(key);
    if (it == labels.table.end()) return Fallback(key);
    return it->second;
}
