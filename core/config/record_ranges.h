#pragma once
// Brings the numbers of a record that must not be negative into range: a negative count or price,
// or a number that isn't finite, becomes 0. Walks the record's fields, its sub-records and arrays.
#include <cmath>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace record_ranges {

struct FieldsProbe {
    template <class F>
    void operator()(const char*, F&, unsigned = 0, const char* = nullptr) {}
};
template <class T, class = void>
struct HasFields : std::false_type {};
template <class T>
struct HasFields<T, std::void_t<decltype(std::declval<T&>().Fields(std::declval<FieldsProbe&>()))>>
    : std::true_type {};

template <class T>
struct IsArray : std::false_type {};
template <class E>
struct IsArray<std::vector<E>> : std::true_type {};

// `changed` receives the path of each field brought into range.
template <class F>
void NotNegative(const std::string& path, F& value, std::vector<std::string>& changed);

struct NotNegativeVisitor {
    std::string prefix;
    std::vector<std::string>& changed;
    template <class F>
    void operator()(const char* name, F& field, unsigned = 0, const char* = nullptr) {
        NotNegative(prefix + name, field, changed);
    }
};

template <class F>
void NotNegative(const std::string& path, F& value, std::vector<std::string>& changed) {
    if constexpr (std::is_same_v<F, bool>) {
    } else if constexpr (std::is_integral_v<F>) {
        if (value < 0) {
            value = 0;
            changed.push_back(path);
        }
    } else if constexpr (std::is_floating_point_v<F>) {
        if (!std::isfinite(value) || value < 0) {
            value = 0;
            changed.push_back(path);
        }
    } else if constexpr (IsArray<F>::value) {
        if constexpr (!std::is_same_v<F, std::vector<bool>>)
            for (size_t i = 0; i < value.size(); ++i)
                NotNegative(path + "[" + std::to_string(i) + "]", value[i], changed);
    } else if constexpr (HasFields<F>::value) {
        NotNegativeVisitor visitor{path.empty() ? std::string() : path + ".", changed};
        value.Fields(visitor);
    }
}

// The fields of the record brought into range.
template <class T>
std::vector<std::string> NotNegativeFields(T& record) {
    std::vector<std::string> changed;
    NotNegativeVisitor visitor{"", changed};
    record.Fields(visitor);
    return changed;
}

// One line naming what was changed (the first few), nothing when nothing was.
std::string Describe(const std::vector<std::string>& changed);

}  // namespace record_ranges
