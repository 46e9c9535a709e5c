/*
 * Reads the list of languages when the World's library is made, and a language's texts when
 * LoadTable is called. Codes from the device go through CultureFromLocale and then MatchCulture,
 * which turns them into a code from the list. Faulty entries are skipped one by one, so a bad one
 * doesn't cost the rest. Tables are returned by value and not kept, so each LoadTable call reads
 * its file again.
 */
#include "core/localization/language_library.h"

#include <cctype>
#include <cstdlib>
#include <memory>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/data/json_read.h"
#include "engine/data/resources.h"
#include "engine/scene/world.h"

namespace {

std::string Lower(std::string s) {
    // The cast to unsigned char is needed: std::tolower is undefined for negative values, which
    // UTF-8 bytes can be where char is signed.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::string LanguagePart(const std::string& code) {
    // "pt-BR" gives "pt", and a code without a dash is used whole.
    size_t dash = code.find('-');
    return Lower(dash == std::string::npos ? code : code.substr(0, dash));
}

}  // namespace

LanguageLibrary::LanguageLibrary(engine::World&) { Load(); }

LanguageLibrary& LanguageLibrary::Get() { return engine::World::Current().Service<LanguageLibrary>(); }

// Nothing is read here: the next Get makes a new library. Pointers from Find and references from
// languages() belong to the old one and must not be kept across this call.
void LanguageLibrary::Reload() { engine::World::Current().DropService<LanguageLibrary>(); }

void LanguageLibrary::Load() {
    auto text = engine::Resources::LoadText("localization/languages");
    if (!text) return;
    auto doc = engine::ParseJsonOrDiscarded(*text);
    if (doc.is_discarded() || !doc.is_object()) {
        engine::Log::Error("localization/languages: not a language list; only keys will show");
        return;
    }
    if (doc.contains("languages") && doc["languages"].is_array()) {
        for (const auto& l : doc["languages"]) {
            // The code is the one required field. The names fall back in a chain: without
            // nativeName the English name is used, and without that the code.
            if (!l.is_object() || !l.contains("code") || !l["code"].is_string()) continue;
            LanguageInfo info;
            info.code = l["code"].get<std::string>();
            info.englishName = engine::JsonGet(l, "englishName", info.code);
            info.nativeName = engine::JsonGet(l, "nativeName", info.englishName);
            info.rightToLeft = engine::JsonGet(l, "rightToLeft", false);
            languages_.push_back(std::move(info));
        }
    }
    if (doc.contains("systemLanguages") && doc["systemLanguages"].is_object()) {
        // Keys are stored in lower case because EnglishLanguageName looks them up that way; if two
        // differ only in case, the later one wins.
        for (auto it = doc["systemLanguages"].begin(); it != doc["systemLanguages"].end(); ++it)
            if (it.value().is_string()) systemNames_[Lower(it.key())] = it.value().get<std::string>();
    }
}

const LanguageInfo* LanguageLibrary::Find(const std::string& code) const {
    // The comparison is exact, case included; MatchCulture is the way in for codes in another
    // spelling.
    for (const auto& l : languages_)
        if (l.code == code) return &l;
    return nullptr;
}

LanguageTable LanguageLibrary::LoadTable(const std::string& code) const {
    LanguageTable table;
    auto text = engine::Resources::LoadText("localization/" + code);
    if (!text) return table;
    auto doc = engine::ParseJsonOrDiscarded(*text);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("texts") || !doc["texts"].is_object()) {
        engine::Log::Error("localization/" + code + ": not a text table");
        return table;
    }
    for (auto it = doc["texts"].begin(); it != doc["texts"].end(); ++it)
        if (it.value().is_string()) table[it.key()] = it.value().get<std::string>();
    return table;
}

std::optional<std::string> LanguageLibrary::MatchCulture(const std::string& culture) const {
    if (culture.empty()) return std::nullopt;
    std::string wanted = Lower(culture);
    // The whole code is tried against every language before the language part is, so an exact
    // regional entry wins over a general one. The code is returned as the list spells it: "EN-us"
    // gives "en-US".
    for (const auto& l : languages_)
        if (Lower(l.code) == wanted) return l.code;
    std::string part = LanguagePart(culture);
    // Only codes without a region qualify. With "en-US" and "es" in the list, "es-MX" finds "es",
    // but "en-GB" finds nothing.
    for (const auto& l : languages_)
        if (l.code.find('-') == std::string::npos && Lower(l.code) == part) return l.code;
    return std::nullopt;
}

std::string LanguageLibrary::EnglishLanguageName(const std::string& languagePart) const {
    auto it = systemNames_.find(Lower(languagePart));
    return it == systemNames_.end() ? std::string() : it->second;
}

std::string LanguageLibrary::CultureFromLocale(const std::string& locale) {
    std::string s = locale;
    // The encoding and modifier are cut off before the test for "C", so that "C.UTF-8" also counts
    // as no language. "sr_RS@latin" becomes "sr-RS".
    size_t cut = s.find_first_of(".@");
    if (cut != std::string::npos) s = s.substr(0, cut);
    if (s.empty() || s == "C" || s == "POSIX") return {};
    for (char& c : s)
        if (c == '_') c = '-';
    return s;
}

std::string LanguageLibrary::DeviceCulture() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(name);
        // A variable set to an empty text counts as unset. The first one with a value decides
        // alone: LC_ALL=C gives an empty culture even if LANG names a language.
        if (v && *v) return CultureFromLocale(v);
    }
    return {};
}
