#pragma once
// The persisted settings of a control: an ordered list of name and value,
// written in a fixed order and read back by name with a default.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "win32/picture.h"

namespace controls {

// Tells a control's container which property changed, by the property's name.
using PropertyChangedHandler = std::function<void(std::string_view name)>;

class PropertyBag {
public:
    using Value = std::variant<bool, std::int64_t, double, std::string, win32::PicturePtr>;

    // Appends the value, or replaces it in place when the name is already there.
    void Write(std::string_view name, Value value);
    bool Contains(std::string_view name) const { return Find(name) != nullptr; }
    const Value* Find(std::string_view name) const;
    const std::vector<std::pair<std::string, Value>>& Entries() const { return entries_; }

    // The stored value converted to T, or `fallback` when the name is absent
    // or holds a value of another kind. Numbers convert among themselves
    // (true is -1, as the forms store it).
    template <class T>
    T Read(std::string_view name, T fallback) const {
        const Value* v = Find(name);
        if (!v) return fallback;
        if constexpr (std::is_same_v<T, std::string>) {
            if (auto s = std::get_if<std::string>(v)) return *s;
            return fallback;
        } else if constexpr (std::is_same_v<T, win32::PicturePtr>) {
            if (auto p = std::get_if<win32::PicturePtr>(v)) return *p;
            return fallback;
        } else if constexpr (std::is_same_v<T, bool>) {
            if (auto b = std::get_if<bool>(v)) return *b;
            if (auto i = std::get_if<std::int64_t>(v)) return *i != 0;
            if (auto d = std::get_if<double>(v)) return *d != 0.0;
            return fallback;
        } else {
            static_assert(std::is_arithmetic_v<T>, "numbers, bool, std::string or PicturePtr");
            if (auto i = std::get_if<std::int64_t>(v)) return static_cast<T>(*i);
            if (auto d = std::get_if<double>(v)) return static_cast<T>(*d);
            if (auto b = std::get_if<bool>(v)) return static_cast<T>(*b ? -1 : 0);
            return fallback;
        }
    }

private:
    std::vector<std::pair<std::string, Value>> entries_;
};

}  // namespace controls
