#pragma once
// Picks the language at start (saved choice, device culture, system language, English),
// switches and saves it, and answers text lookups. Lives on "_localizationManager" in the
// current scene: the first use after a scene change makes it again.
#include <optional>
#include <string>

#include "core/localization/language_library.h"
#include "engine/core/handle.h"
#include "engine/object/component.h"

class LocalizationManagerDrovik : public engine::Component {
public:
    static constexpr const char* kObjectName = "_localizationManager";
    static constexpr const char* kDefaultLanguage = "en-US";
    std::string keyForSaving = "currentlyLanguageCode";

    static LocalizationManagerDrovik& instance();

    // A copy of the current language's table.
    LanguageTable currentlyLanguageDatabase() const { return table_; }
    const std::string& currentlyLanguageCode() const { return code_; }
    // The text of key; a key the language lacks gives its English text, then the key itself.
    std::string GetWord(const std::string& key) const;

    void Refrash();
    // Saves and loads a supported code; any other code changes nothing.
    void SaveNextAvailableLanguage(const std::string& language);
    // Steps to the next supported language, saves it, and loads it when apply is set.
    void SaveNextAvailableLanguage(bool apply);
    std::string LoadLanguageCode() const;
    void SaveLanguageCode(const std::string& languageCode);

    // Where the device culture and the system language come from (tests replace them).
    static inline std::string (*deviceCulture)() = &LanguageLibrary::DeviceCulture;

    void Awake() override;

    // The current language's text of a key without making the manager (labels of a scene that is
    // being laid out); the language is picked on first use.
    static std::optional<std::string> LookUp(const std::string& key);

private:
    static std::string PickLanguage(const std::string& keyForSaving);
    // A supported code for a wanted one (English for one the game doesn't have) and its table.
    static std::string Resolve(const std::string& code, LanguageTable& table);
    void Load(const std::string& code);
    std::string code_;
    LanguageTable table_;
    // The table labels read from, the one loaded last: its World's.
    struct LabelTable {
        LanguageTable table;
        bool loaded = false;
        LanguageTable english;  // what a key missing from the current language falls back to
        bool englishLoaded = false;
    };
    // A key's text in English when the current language lacks it, else the key itself: never blank.
    static std::string Fallback(const std::string& key);
    static LabelTable& Labels();
};
