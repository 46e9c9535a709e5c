#pragma once
// Picks the language at start (saved choice, device culture, system language, English),
// switches and saves it, and answers text lookups. Lives on "_localizationManager" in the
// current scene: the first use after a scene change makes it again.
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
    // The text of key, or the empty string.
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

private:
    void Load(const std::string& code);
    std::string code_;
    LanguageTable table_;
    static inline engine::Handle<LocalizationManagerDrovik> _instance;
};
