/*
 * Thin layer between the saved records and the engine's preferences: writes only change entries,
 * and Commit makes them durable. Both Keep functions share one side key per record, so whichever
 * runs first decides the text that is kept.
 */
#include "core/progress/progress_store.h"

#include "engine/core/log.h"
#include "engine/data/preference_store.h"

namespace progress_store {

bool HasEntry(const std::string& key) { return engine::Prefs().HasKey(key); }

std::string ReadEntry(const std::string& key) { return engine::Prefs().GetText(key); }

void WriteEntry(const std::string& key, const std::string& text) {
    auto& prefs = engine::Prefs();
    // HasKey comes first so that a key without an entry is written whatever its text; an equal
    // text is not set again.
    if (prefs.HasKey(key) && prefs.GetString(key) == text) return;
    prefs.SetString(key, text);
}

void KeepUnreadable(const std::string& key, const std::string& text, const std::string& error) {
    auto& prefs = engine::Prefs();
    const std::string side = key + ".unreadable";
    // Must be read before the SetString below, which would make the key exist; the log message
    // depends on it.
    bool kept = !prefs.HasKey(side);
    if (kept) prefs.SetString(side, text);
    engine::Log::Error("Saved record " + key + " can't be read: " + error + "; it starts from its defaults" +
                       (kept ? ", the stored text is kept under " + side
                             : ", an earlier unreadable text is kept under " + side));
}

void KeepOriginal(const std::string& key, const std::string& text, const std::string& why) {
    auto& prefs = engine::Prefs();
    const std::string side = key + ".unreadable";
    if (prefs.HasKey(side)) return;  // the first text kept stays
    prefs.SetString(side, text);
    if (why.empty())
        engine::Log::Debug("Saved record " + key + ": the stored text is kept under " + side);
    else
        engine::Log::Warning("Saved record " + key + ": " + why + "; the stored text is kept under " + side);
}

bool Commit() { return engine::Prefs().Save(); }

}  // namespace progress_store
