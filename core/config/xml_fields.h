#pragma once
// The record <-> XML mapping. A record declares its fields once, in declaration order:
//
//     struct Jump {
//         static constexpr std::string_view kXmlName = "Jump";
//         float Power = 0;
//         std::vector<float> Steps = std::vector<float>(5);
//         template <class V> void Fields(V& v) {
//             v("Power", Power);
//             v("Steps", Steps, xml::kFixedLength);
//         }
//     };
//
// and that one declaration drives both writing and reading (see xml.h). Writing puts one element
// per field, named as the field, in declaration order; null values (an empty optional) are left
// out. Reading starts from the record's defaults: missing elements keep them, unknown elements are
// ignored, the order of elements doesn't matter, a value that can't be read keeps its default
// (with one log line), and an array gets exactly the stored elements.
//
// Field flags: kFixedLength pads an array read shorter than its default with the default's
// elements, so code that indexes it never reads out of range; kList appends the stored elements
// to the ones the constructor made instead of replacing them. An array field may name its items
// itself: v("suits", suits, xml::kList, "suit").
#include <cstdint>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/config/date_time.h"
#include "core/config/xml_scalar.h"
#include "engine/core/math.h"

namespace xml {

enum FieldFlags : unsigned { kNoFlags = 0, kFixedLength = 1u << 0, kList = 1u << 1 };

// Enumerations are written by member name. Specialise for each enum held in a record:
//   template <> struct xml::EnumInfo<Status> {
//       static constexpr std::string_view typeName = "AchievementStatus";
//       static constexpr std::pair<Status, std::string_view> members[] = {{Status::Opened, "Opened"}, ...};
//   };
template <class E>
struct EnumInfo;

// Problems met while reading (values that can't be read), each with its line and element path.
struct ReadContext {
    std::string_view source;
    std::vector<std::string> problems;
    void Problem(pugi::xml_node node, std::string_view what);
    // The line of an offset in source; the first call indexes the line starts, so each later one
    // costs a binary search, however many problems a record has.
    int LineOf(ptrdiff_t offset);

private:
    std::vector<size_t> lineStarts_;
};

bool IsNil(pugi::xml_node node);
void SetNil(pugi::xml_node node);
// All the character data directly inside the element.
std::string TextOf(pugi::xml_node node);
void SetText(pugi::xml_node node, std::string_view text);

template <class T, class Enable = void>
struct Value;  // the conversions of one value type, specialised below

struct FieldProbe {
    template <class T>
    void operator()(const char*, T&, unsigned = kNoFlags, const char* = nullptr) {}
};

template <class T>
struct IsArray : std::false_type {};
template <class E>
struct IsArray<std::vector<E>> : std::true_type {};

template <class T>
concept Record = requires(T& t, FieldProbe& probe) {
    t.Fields(probe);
    { T::kXmlName } -> std::convertible_to<std::string_view>;
};

template <class T>
concept Enum = std::is_enum_v<T> && requires {
    EnumInfo<T>::typeName;
};

// Writes each field of a record as a child element of `node`.
struct Writer {
    pugi::xml_node node;
    template <class T>
    void operator()(const char* name, const T& value, unsigned = kNoFlags, const char* itemName = nullptr) {
        if (Value<T>::IsNull(value)) return;
        if constexpr (IsArray<T>::value) {
            if (itemName) return Value<T>::WriteItems(node.append_child(name), value, itemName);
        }
        Value<T>::Write(node.append_child(name), value);
    }
};

// Reads each field of a record from the children of `node`.
struct Reader {
    pugi::xml_node node;
    ReadContext& ctx;
    template <class T>
    void operator()(const char* name, T& value, unsigned flags = kNoFlags, const char* itemName = nullptr) {
        pugi::xml_node child = node.child(name);
        if (!child) return;
        if (IsNil(child) && !Value<T>::kNullable) return;  // a nil where a value belongs keeps the default
        if constexpr (IsArray<T>::value) {
            if (itemName) return Value<T>::ReadItems(child, value, ctx, flags, itemName);
        }
        Value<T>::Read(child, value, ctx, flags);
    }
};

template <class T>
void WriteFields(pugi::xml_node node, const T& record) {
    Writer writer{node};
    // Fields() is one declaration for both directions; writing only reads the fields.
    const_cast<T&>(record).Fields(writer);
}

// ---- simple values ----

template <class T>
struct ScalarBase {
    static constexpr bool kNullable = false;
    static bool IsNull(const T&) { return false; }
};

template <>
struct Value<bool> : ScalarBase<bool> {
    static std::string ElementName() { return "boolean"; }
    static void Write(pugi::xml_node n, bool v) { SetText(n, FormatBool(v)); }
    static void Read(pugi::xml_node n, bool& v, ReadContext& ctx, unsigned) {
        std::string t = TextOf(n);
        if (auto r = ParseBool(t))
            v = *r;
        else
            ctx.Problem(n, "'" + t + "' is not a boolean");
    }
};

template <class I>
struct IntValue : ScalarBase<I> {
    static void Write(pugi::xml_node n, I v) { SetText(n, FormatInt(static_cast<int64_t>(v))); }
    static void Read(pugi::xml_node n, I& v, ReadContext& ctx, unsigned) {
        std::string t = TextOf(n);
        if (auto r = ParseInt(t, static_cast<int64_t>(std::numeric_limits<I>::min()),
                              static_cast<int64_t>(std::numeric_limits<I>::max())))
            v = static_cast<I>(*r);
        else
            ctx.Problem(n, "'" + t + "' is not a whole number in range");
    }
};
template <>
struct Value<int32_t> : IntValue<int32_t> {
    static std::string ElementName() { return "int"; }
};
template <>
struct Value<int64_t> : IntValue<int64_t> {
    static std::string ElementName() { return "long"; }
};
template <>
struct Value<uint8_t> : IntValue<uint8_t> {
    static std::string ElementName() { return "unsignedByte"; }
};

template <>
struct Value<float> : ScalarBase<float> {
    static std::string ElementName() { return "float"; }
    static void Write(pugi::xml_node n, float v) { SetText(n, FormatFloat(v)); }
    static void Read(pugi::xml_node n, float& v, ReadContext& ctx, unsigned) {
        std::string t = TextOf(n);
        if (auto r = ParseFloat(t))
            v = *r;
        else
            ctx.Problem(n, "'" + t + "' is not a number");
    }
};

template <>
struct Value<double> : ScalarBase<double> {
    static std::string ElementName() { return "double"; }
    static void Write(pugi::xml_node n, double v) { SetText(n, FormatDouble(v)); }
    static void Read(pugi::xml_node n, double& v, ReadContext& ctx, unsigned) {
        std::string t = TextOf(n);
        if (auto r = ParseDouble(t))
            v = *r;
        else
            ctx.Problem(n, "'" + t + "' is not a number");
    }
};

template <>
struct Value<std::string> : ScalarBase<std::string> {
    static std::string ElementName() { return "string"; }
    static void Write(pugi::xml_node n, const std::string& v) { SetText(n, v); }
    static void Read(pugi::xml_node n, std::string& v, ReadContext&, unsigned) { v = TextOf(n); }
};

template <>
struct Value<DateTime> : ScalarBase<DateTime> {
    static std::string ElementName() { return "dateTime"; }
    static void Write(pugi::xml_node n, const DateTime& v) { SetText(n, v.ToXmlString()); }
    static void Read(pugi::xml_node n, DateTime& v, ReadContext& ctx, unsigned) {
        std::string t = TextOf(n);
        if (auto r = DateTime::ParseXml(t))
            v = *r;
        else
            ctx.Problem(n, "'" + t + "' is not a date");
    }
};

template <>
struct Value<engine::Vec2> : ScalarBase<engine::Vec2> {
    static std::string ElementName() { return "Vector2"; }
    static void Write(pugi::xml_node n, const engine::Vec2& v) {
        Value<float>::Write(n.append_child("x"), v.x);
        Value<float>::Write(n.append_child("y"), v.y);
    }
    static void Read(pugi::xml_node n, engine::Vec2& v, ReadContext& ctx, unsigned) {
        if (auto x = n.child("x")) Value<float>::Read(x, v.x, ctx, 0);
        if (auto y = n.child("y")) Value<float>::Read(y, v.y, ctx, 0);
    }
};

template <Enum E>
struct Value<E> : ScalarBase<E> {
    static std::string ElementName() { return std::string(EnumInfo<E>::typeName); }
    static void Write(pugi::xml_node n, E v) {
        for (const auto& [member, name] : EnumInfo<E>::members)
            if (member == v) return SetText(n, name);
        SetText(n, FormatInt(static_cast<int64_t>(v)));  // a value with no name: its number
    }
    static void Read(pugi::xml_node n, E& v, ReadContext& ctx, unsigned) {
        std::string t = TextOf(n);
        for (const auto& [member, name] : EnumInfo<E>::members)
            if (name == t) {
                v = member;
                return;
            }
        if (auto number = ParseInt(t, INT32_MIN, INT32_MAX)) {
            // A number is taken only when it names a member.
            for (const auto& [member, name] : EnumInfo<E>::members)
                if (static_cast<int64_t>(member) == *number) {
                    v = member;
                    return;
                }
        }
        ctx.Problem(n, "'" + t + "' is no member of " + std::string(EnumInfo<E>::typeName));
    }
};

// ---- records, nullable values and arrays ----

template <Record T>
struct Value<T> {
    static constexpr bool kNullable = false;
    static std::string ElementName() { return std::string(T::kXmlName); }
    static bool IsNull(const T&) { return false; }
    static void Write(pugi::xml_node n, const T& v) { WriteFields(n, v); }
    static void Read(pugi::xml_node n, T& v, ReadContext& ctx, unsigned) {
        Reader reader{n, ctx};
        v.Fields(reader);
    }
};

template <class T>
struct Value<std::optional<T>> {
    static constexpr bool kNullable = true;
    static std::string ElementName() { return Value<T>::ElementName(); }
    static bool IsNull(const std::optional<T>& v) { return !v.has_value(); }
    static void Write(pugi::xml_node n, const std::optional<T>& v) {
        if (v)
            Value<T>::Write(n, *v);
        else
            SetNil(n);
    }
    static void Read(pugi::xml_node n, std::optional<T>& v, ReadContext& ctx, unsigned flags) {
        if (IsNil(n)) {
            v.reset();
            return;
        }
        if (!v) v.emplace();
        Value<T>::Read(n, *v, ctx, flags);
    }
};

template <class E>
struct Value<std::vector<E>> {
    static constexpr bool kNullable = false;
    static std::string ElementName() {
        std::string inner = Value<E>::ElementName();
        if (!inner.empty() && inner[0] >= 'a' && inner[0] <= 'z')
            inner[0] = static_cast<char>(inner[0] - 'a' + 'A');
        return "ArrayOf" + inner;
    }
    static bool IsNull(const std::vector<E>&) { return false; }
    static void Write(pugi::xml_node n, const std::vector<E>& v) {
        WriteItems(n, v, Value<E>::ElementName());
    }
    static void WriteItems(pugi::xml_node n, const std::vector<E>& v, const std::string& name) {
        for (size_t i = 0; i < v.size(); ++i) {
            const E element = v[i];  // a copy: std::vector<bool> has no references
            pugi::xml_node child = n.append_child(name.c_str());
            if (Value<E>::IsNull(element))
                SetNil(child);
            else
                Value<E>::Write(child, element);
        }
    }
    // `v` holds the default (the constructor's array) on entry.
    static void Read(pugi::xml_node n, std::vector<E>& v, ReadContext& ctx, unsigned flags) {
        ReadItems(n, v, ctx, flags, Value<E>::ElementName());
    }
    static void ReadItems(pugi::xml_node n, std::vector<E>& v, ReadContext& ctx, unsigned flags,
                          const std::string& name) {
        std::vector<E> result;
        if (flags & kList) result = v;
        const size_t base = result.size();
        for (pugi::xml_node child = n.child(name.c_str()); child; child = child.next_sibling(name.c_str())) {
            const size_t index = result.size() - base;
            if (IsNil(child) && !Value<E>::kNullable) {
                // A nil where the array can't hold one keeps the default element at that place.
                result.push_back(index < v.size() && !(flags & kList) ? E(v[index]) : E{});
                continue;
            }
            E element{};
            Value<E>::Read(child, element, ctx, kNoFlags);
            result.push_back(std::move(element));
        }
        if ((flags & kFixedLength) && result.size() < v.size()) {
            for (size_t i = result.size(); i < v.size(); ++i) result.push_back(E(v[i]));
        }
        if ((flags & kFixedLength) && !(flags & kList) && result.size() > v.size()) {
            ctx.Problem(n, "holds " + std::to_string(result.size()) + " items where " +
                               std::to_string(v.size()) + " belong; the rest are dropped");
            result.resize(v.size());
        }
        v = std::move(result);
    }
};

}  // namespace xml
