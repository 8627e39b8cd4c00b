#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "app/replay/Replay.h"

namespace app {

// A replay file: "RCRP", the format's number, the length of what follows, the replay, and a
// checksum of all before it, so that a file cut short or with a bad byte anywhere is refused.
std::vector<std::uint8_t> encodeReplay(const Replay& replay);

// The replay in BYTES, or why it is not one this build can play: "not a replay file", "cut
// short", "damaged (...)", "recorded by another build".
std::variant<Replay, std::string> decodeReplay(std::span<const std::uint8_t> bytes,
                                               const std::string& build);

// Wraps PAYLOAD as a file of this format with a good checksum: the fuzz target reaches the
// replay's own reader through it.
std::vector<std::uint8_t> sealReplayPayload(std::span<const std::uint8_t> payload);

// Writes REPLAY to PATH whole (beside it first, then put in its place); the reason when it
// could not.
std::optional<std::string> writeReplayFile(const std::filesystem::path& path, const Replay& replay);

// The file at PATH, read and decoded for this build.
std::variant<Replay, std::string> readReplayFile(const std::filesystem::path& path);

}  // namespace app
