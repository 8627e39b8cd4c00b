#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/render/DrawList.h"

namespace platform {

// A component that keeps particles of its own, in a pool and in world space (wheel dust): the
// 3D pass draws them with the running effects' particles, in the same instanced draws.
class BillboardSource : public Component {
public:
    virtual void addBillboards(std::vector<Billboard>& out) const = 0;
};

}  // namespace platform
