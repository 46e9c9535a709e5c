#pragma once
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

// Reading JSON that someone could have edited: no exception and no undefined conversion leaves
// these helpers. Text nested deeper than kMaxJsonDepth is refused before it is parsed, so a hostile
// file can't overflow the stack.
constexpr int kMaxJsonDepth = 64;

// The document, or nothing with the reason in error ("not JSON", "nested too deeply").
std::optional<nlohmann::json> ParseJson(std::string_view text, std::string* error = nullptr);

// The same, as a discarded value (is_discarded() true) when the text can't be read.
nlohmann::json ParseJsonOrDiscarded(std::string_view text);

// The value as a T when it is one and fits: numbers must be finite and within T's range (a float
// from 1e300 is refused, not turned into infinity), strings must be strings, bools bools.
template <class T>
std::optional<T> JsonAs(const nlohmann::json& v) {
    if constexpr (std::is_same_v<T, bool>) {
        if (v.is_boolean()) return v.get<bool>();
        return std::nullopt;
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (v.is_string()) return v.get<std::string>();
        return std::nullopt;
    } else if constexpr (std::is_arithmetic_v<T>) {
        if (!v.is_number()) return std::nullopt;
        if constexpr (std::is_integral_v<T>) {
            if (v.is_number_integer()) {
                if (v.is_number_unsigned()) {
                    auto u = v.get<unsigned long long>();
                    if (u > static_cast<unsigned long long>(std::numeric_limits<T>::max()))
                        return std::nullopt;
                    return static_cast<T>(u);
                }
                auto i = v.get<long long>();
                if (i < static_cast<long long>(std::numeric_limits<T>::lowest()) ||
                    (i > 0 && static_cast<unsigned long long>(i) >
                                  static_cast<unsigned long long>(std::numeric_limits<T>::max())))
                    return std::nullopt;
                return static_cast<T>(i);
            }
            // A fraction is cut toward zero, as a plain conversion does; out of range is refused.
            double d = std::trunc(v.get<double>());
            if (!std::isfinite(d) || d < static_cast<double>(std::numeric_limits<T>::lowest()) ||
                d >= static_cast<double>(std::numeric_limits<T>::max()) + 1.0)
                return std::nullopt;
            return static_cast<T>(d);
        } else {
            double d = v.get<double>();
            if (!std::isfinite(d) || std::fabs(d) > static_cast<double>(std::numeric_limits<T>::max()))
                return std::nullopt;
            return static_cast<T>(d);
        }
    } else {
        static_assert(sizeof(T) == 0, "JsonAs: unsupported type");
    }
}

// object[key] as a T, or the fallback when the key is missing, of another type or out of range.
template <class T>
T JsonGet(const nlohmann::json& object, const char* key, T fallback) {
    if (!object.is_object()) return fallback;
    auto it = object.find(key);
    if (it == object.end()) return fallback;
    if (auto v = JsonAs<T>(*it)) return *v;
    return fallback;
}
inline std::string JsonGet(const nlohmann::json& object, const char* key, const char* fallback) {
    return JsonGet<std::string>(object, key, std::string(fallback));
}

// array[index] as a T, or the fallback.
template <class T>
T JsonAt(const nlohmann::json& array, size_t index, T fallback) {
    if (!array.is_array() || index >= array.size()) return fallback;
    if (auto v = JsonAs<T>(array[index])) return *v;
    return fallback;
}

// object[key] when it is an array (or an object), else a shared empty one: safe to loop over.
const nlohmann::json& JsonArray(const nlohmann::json& object, const char* key);
const nlohmann::json& JsonObject(const nlohmann::json& object, const char* key);

}  // namespace engine
