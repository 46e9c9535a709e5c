#pragma once
// How ProgressBase keeps each stored field under its own preference entry.
#include <algorithm>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/config/xml.h"

namespace progress_store {

template <class T>
struct IsVector : std::false_type {};
template <class E>
struct IsVector<std::vector<E>> : std::true_type {};

// The preference key of a stored field: the full name of its type ("Progress+Game", "[]" added for
// an array), "+", the field's name.
template <class F>
std::string KeyOf(std::string_view fieldName) {
    std::string type;
    if constexpr (IsVector<F>::value)
        type = std::string(F::value_type::kTypeName) + "[]";
    else
        type = std::string(F::kTypeName);
    return type + "+" + std::string(fieldName);
}

bool HasEntry(const std::string& key);
std::string ReadEntry(const std::string& key);
// Writes the text unless the entry already holds exactly it.
void WriteEntry(const std::string& key, const std::string& text);
// A stored text that can't be read: kept under "<key>.unreadable" (unless something is kept there
// already) and reported in one log line; the record then starts from its defaults.
void KeepUnreadable(const std::string& key, const std::string& text, const std::string& error);
// A stored text that was read but not as it was (values that couldn't be read, or were brought into
// range): kept the same way before the next save replaces it. `why` is logged (empty: the reader has
// said what was wrong already, and the copy is only noted in the debug log).
void KeepOriginal(const std::string& key, const std::string& text, const std::string& why);
// Commits every written entry in one durable transaction.
bool Commit();

// A field's default: a new record, or for an array `length` new default elements (length < 0: as
// many as the field holds now).
template <class F>
void CreateDefaultField(F& field, long length) {
    if constexpr (IsVector<F>::value) {
        size_t n = length < 0 ? field.size() : static_cast<size_t>(length);
        field = F(n);
    } else {
        field = F{};
    }
}

template <class F>
void LoadField(const std::string& key, F& field) {
    if (!HasEntry(key)) {
        CreateDefaultField(field, -1);
        return;
    }
    const std::string text = ReadEntry(key);
    std::string error;
    size_t unread = 0;
    if constexpr (IsVector<F>::value) {
        // The stored array over the default one: a stored nil keeps the default element there,
        // and the result is never shorter than the default.
        F saved = field;
        if (!XML::DeserializeInto(text, saved, &error, key, &unread)) {
            KeepUnreadable(key, text, error);
            CreateDefaultField(field, -1);
            return;
        }
        F merged(std::max(saved.size(), field.size()));
        std::move(saved.begin(), saved.end(), merged.begin());
        field = std::move(merged);
    } else {
        F value{};
        if (!XML::DeserializeInto(text, value, &error, key, &unread)) {
            KeepUnreadable(key, text, error);
            CreateDefaultField(field, -1);
            return;
        }
        field = std::move(value);
    }
    if (unread > 0) KeepOriginal(key, text, std::to_string(unread) + " of its values can't be read");
}

}  // namespace progress_store
