/*
 * Wraps a clip name in its own type so that its codec can refuse names the clip library doesn't
 * know.
 */
#pragma once
#include <string>

#include "platform/audio/ClipLibrary.h"
#include "platform/core/FieldCodec.h"

namespace platform {

// The name of a synthesized clip, checked when scene data loads.
struct ClipName {
    std::string name;
};

template <>
struct FieldCodec<ClipName> {
    static std::string typeName() { return "clip"; }
    static void load(const nlohmann::json& j, ClipName& out, LoadContext& ctx) {
        FieldCodec<std::string>::load(j, out.name, ctx);
        // An empty name is allowed and means no clip is chosen.
        if (!out.name.empty() && !isClipName(out.name)) failField("the name of a clip", j);
    }
    static Value get(const ClipName& v) { return v.name; }
    static bool set(const Value& v, ClipName& out) {
        // Checked in a local first, so a refused value leaves the old name in place.
        std::string name;
        if (!FieldCodec<std::string>::set(v, name) || (!name.empty() && !isClipName(name)))
            return false;
        out.name = name;
        return true;
    }
};

}  // namespace platform
