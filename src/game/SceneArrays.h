#pragma once
#include <cstddef>
#include <vector>

#include "platform/core/Behaviour.h"

namespace game {

// Entry INDEX of an array a scene supplies, or none when the scene gave fewer entries:
// a short array makes the step that needs the entry do nothing.
template <class T>
const T* entryAt(const std::vector<T>& entries, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= entries.size()) return nullptr;
    return &entries[static_cast<std::size_t>(index)];
}

// Sets entry INDEX of a scene's object array active or inactive, if it has that entry.
inline void setEntryActive(const std::vector<platform::ObjectRef>& entries, int index,
                           bool active) {
    if (auto* entry = entryAt(entries, index)) platform::setActive(*entry, active);
}

inline void setAllActive(const std::vector<platform::ObjectRef>& entries, bool active) {
    for (auto& entry : entries) platform::setActive(entry, active);
}

}  // namespace game
