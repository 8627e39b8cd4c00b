// Feeds arbitrary bytes to the replay reader, once as a whole file (the envelope: its length
// and checksum) and once sealed with a good checksum, so the reader of the replay itself is
// reached: every input must decode or be refused with a reason, never crash, hang or ask for
// memory out of proportion, nor trip a sanitizer. The seeds are replays of the build "fuzz".
#include <cstddef>
#include <cstdint>
#include <span>

#include "app/replay/ReplayFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    (void)app::decodeReplay(bytes, "fuzz");
    (void)app::decodeReplay(app::sealReplayPayload(bytes), "fuzz");
    return 0;
}
