/*
 * Keeps components sorted by key while visits may be running. Removal only blanks a slot, so
 * positions stay valid until compact() erases the holes. Adding and compacting raise the version,
 * which tells a running visit to find its place again by key.
 */
#include "platform/core/MomentList.h"

#include <algorithm>

#include "platform/core/SceneObject.h"

namespace platform {

MomentList::Key MomentList::keyOf(const Component& component) {
    return Key{component.object().order(), component.slot()};
}

std::size_t MomentList::after(const Key& key) const {
    // Finds the first member beyond the key, which need not be present: with object orders 1, 3
    // and 5, both 3 and 4 give index 2.
    auto it = std::upper_bound(members_.begin(), members_.end(), key,
                               [](const Key& k, const Member& m) { return k < m.key; });
    return static_cast<std::size_t>(it - members_.begin());
}

// New objects come last in scene order, so nearly every member joins at the end.
void MomentList::add(Component& component) {
    const Key key = keyOf(component);
    if (members_.empty() || members_.back().key < key)
        members_.push_back({key, &component});
    else
        members_.insert(members_.begin() + static_cast<std::ptrdiff_t>(after(key)),
                        {key, &component});
    ++version_;
}

// The key is worked out afresh, so the component must still have the order and slot it was added
// with. One that is not listed is ignored.
void MomentList::remove(const Component& component) {
    const Key key = keyOf(component);
    auto it = std::lower_bound(members_.begin(), members_.end(), key,
                               [](const Member& m, const Key& k) { return m.key < k; });
    if (it == members_.end() || it->component != &component) return;
    it->component = nullptr;
    holes_ = true;
}

void MomentList::compact() {
    if (!holes_) return;
    std::erase_if(members_, [](const Member& m) { return m.component == nullptr; });
    holes_ = false;
    ++version_;
}

}  // namespace platform
