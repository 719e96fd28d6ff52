/*
 * Keeps settings in a vector in first-write order; Write and Find both scan it linearly by name,
 * so each name is stored at most once.
 */
#include "controls/property_bag.h"

namespace controls {

void PropertyBag::Write(std::string_view name, Value value) {
    for (auto& [key, stored] : entries_) {
        if (key == name) {
            // Replacing in place keeps the name's original position in the written order.
            stored = std::move(value);
            return;
        }
    }
    // A pointer Find returned earlier may dangle once this append reallocates the vector.
    entries_.emplace_back(std::string(name), std::move(value));
}

const PropertyBag::Value* PropertyBag::Find(std::string_view name) const {
    for (const auto& [key, stored] : entries_)
        if (key == name) return &stored;
    return nullptr;
}

}  // namespace controls
