#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/PcmClip.h"

namespace platform {

// Every clip a scene can name. All are synthesized in code when the game starts; none is a
// file.
const std::vector<std::string>& clipNames();
bool isClipName(std::string_view name);

// The clip of that name; an empty clip for a name that is none.
PcmClip synthesizeClip(std::string_view name);
std::map<std::string, PcmClip, std::less<>> synthesizeAllClips();

}  // namespace platform
