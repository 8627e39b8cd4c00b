#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/Component.h"

namespace platform {

// The components one moment of the frame visits, in scene order: by their object's place in
// the scene, then by their place on it. A visit goes over them as the walk over every
// object would: one that joins ahead of the visit's place is visited in the same pass, one
// that joins behind it is not; one that leaves is skipped from then on.
class MomentList {
public:
    void add(Component& component);
    // Leaves at once; its slot is given back by compact().
    void remove(const Component& component);
    void compact();

    template <class F>
    void visit(F&& f) {
        compact();
        std::uint64_t seen = version_;
        for (std::size_t i = 0; i < members_.size();) {
            const Member member = members_[i];
            if (member.component) f(*member.component);
            if (version_ != seen) {  // the list grew while F ran: find our place again
                seen = version_;
                i = after(member.key);
            } else {
                ++i;
            }
        }
    }

private:
    struct Key {
        std::uint64_t objectOrder;
        std::uint32_t slot;
        auto operator<=>(const Key&) const = default;
    };
    struct Member {
        Key key;
        Component* component;  // none once it left
    };
    static Key keyOf(const Component& component);
    std::size_t after(const Key& key) const;

    std::vector<Member> members_;
    std::uint64_t version_ = 0;
    bool holes_ = false;
};

}  // namespace platform
