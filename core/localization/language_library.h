#pragma once
// The text tables: the supported languages in order, one table (key to text) per language, and
// what the device says its language is. Tables live in content/localization/, one file per
// language, listed by content/localization/languages.
#include <map>
#include <optional>
#include <string>
#include <vector>

struct LanguageInfo {
    std::string code;         // "en-US"
    std::string englishName;  // "English (United States)"
    std::string nativeName;
    bool rightToLeft = false;
};

using LanguageTable = std::map<std::string, std::string>;

namespace engine {
class World;
}

class LanguageLibrary {
public:
    // The current World's library, read from content on first use (Reload reads again).
    static LanguageLibrary& Get();
    static void Reload();
    explicit LanguageLibrary(engine::World& world);

    const std::vector<LanguageInfo>& languages() const { return languages_; }
    const LanguageInfo* Find(const std::string& code) const;
    bool IsSupported(const std::string& code) const { return Find(code) != nullptr; }
    // The table of a supported language (empty, with a log line, when its file is missing).
    LanguageTable LoadTable(const std::string& code) const;

    // The device's culture as a supported code: the exact code, or a supported code that names
    // a language alone ("es") matched by the language part. Nothing otherwise.
    std::optional<std::string> MatchCulture(const std::string& culture) const;
    // The English name of a language part ("ru" -> "Russian"); empty when unknown.
    std::string EnglishLanguageName(const std::string& languagePart) const;

    // The device's culture from the environment (LC_ALL, LC_MESSAGES, LANG, first one set):
    // "de_DE.UTF-8" -> "de-DE". Empty when none is set or it is "C" / "POSIX".
    static std::string DeviceCulture();
    static std::string CultureFromLocale(const std::string& locale);

private:
    void Load();
    std::vector<LanguageInfo> languages_;
    std::map<std::string, std::string> systemNames_;  // language part -> English name
};
