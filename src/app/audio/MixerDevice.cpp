/*
 * Synthesizes the clips when the output opens, then plays them on whichever channels are idle.
 * Opening brings up SDL's audio, hangs the limiter on the final mix and fills the clip map; a
 * start prepares an idle channel's effects, place and volume before setting it going. The channel
 * and start number it returns are what later calls check, so an outdated pair does nothing. Chunks
 * and pitch effects point into the clip buffers, which must therefore stay put until closing has
 * halted the channels.
 */
#include "app/audio/MixerDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <future>

#include "platform/audio/ClipLibrary.h"
#include "platform/core/Log.h"

namespace app {

namespace {

// The one output format: clips are made for it, so the mixer never converts them.
constexpr int outputChannels = 2;
constexpr int bufferFrames = 1024;
// Clips are mixed this far below their own level, so a few loud ones heard together still
// add up below full scale; the master limiter makes the level up again.
constexpr float mixHeadroom = 0.25f;

MasterLimiter::Settings masterSettings() {
    MasterLimiter::Settings settings;
    settings.makeup = 1.0f / mixHeadroom;
    settings.sampleRate = platform::PcmClip::sampleRate;
    settings.channels = outputChannels;
    return settings;
}

// Half volume gives 64 of the mixer's 128. The clamp also matters below zero, since Mix_Volume
// takes a negative value as a query and would leave the old volume standing.
int mixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

// Every clip at once, the long ones on their own threads.
std::map<std::string, platform::PcmClip, std::less<>> synthesizeInParallel() {
    std::vector<std::future<platform::PcmClip>> pending;
    for (const auto& name : platform::clipNames())
        pending.push_back(
            std::async(std::launch::async, [&name] { return platform::synthesizeClip(name); }));
    std::map<std::string, platform::PcmClip, std::less<>> clips;
    // The futures were queued in clipNames order, so the same index finds each name; get waits for
    // that clip's thread.
    for (std::size_t i = 0; i < pending.size(); ++i)
        clips.emplace(platform::clipNames()[i], pending[i].get());
    return clips;
}

}  // namespace

MixerDevice::MixerDevice() : limiter_(masterSettings()) {}

MixerDevice::~MixerDevice() { close(); }

bool MixerDevice::open() {
    if (open_) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        platform::logLine(std::string("Audio: no audio device (") + SDL_GetError() +
                          "); playing silently");
        return false;
    }
    // The 0 allows no format changes: SDL converts for the device if it must, and the limiter
    // still receives 16-bit stereo at the clips' rate.
    if (Mix_OpenAudioDevice(platform::PcmClip::sampleRate, AUDIO_S16SYS, outputChannels,
                            bufferFrames, nullptr, 0) != 0) {
        platform::logLine(std::string("Audio: no audio device (") + Mix_GetError() +
                          "); playing silently");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    open_ = true;
    // The count must match starts_ and pitch_, which are indexed by channel number.
    Mix_AllocateChannels(channelCount);
    Mix_SetPostMix(&MasterLimiter::apply, &limiter_);
    const auto began = std::chrono::steady_clock::now();
    makeClips();
    const auto took =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began);
    platform::logLine("Audio: " + std::to_string(clips_.size()) + " clips synthesized in " +
                      std::to_string(static_cast<int>(std::lround(took.count()))) + " ms");
    return true;
}

void MixerDevice::makeClips() {
    for (auto& [name, pcm] : synthesizeInParallel()) {
        Clip clip;
        clip.mono = std::move(pcm.samples);
        // A sample of 20000 is stored as 5000, and the limiter's makeup of 1 / 0.25 = 4 restores
        // 20000 when nothing else plays. The pitch effect reads this same scaled copy, so loops
        // match one-shots in level.
        for (auto& sample : clip.mono)
            sample =
                static_cast<std::int16_t>(std::lround(static_cast<float>(sample) * mixHeadroom));
        clip.stereo.reserve(clip.mono.size() * outputChannels);
        for (auto s : clip.mono) clip.stereo.insert(clip.stereo.end(), outputChannels, s);
        // The chunk borrows the stereo buffer without copying it: 1000 mono samples become 2000
        // values, or 4000 bytes. Moving the clip into the map keeps the vector's buffer, so the
        // pointer stays valid.
        clip.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(clip.stereo.data()),
                                       static_cast<Uint32>(clip.stereo.size() * sizeof(Sint16)));
        clips_.emplace(name, std::move(clip));
    }
}

void MixerDevice::close() {
    if (!open_) return;
    // Channels stop first because the mixer's thread reads the clip buffers. The chunks are then
    // freed before the vectors they point into.
    Mix_HaltChannel(-1);
    Mix_SetPostMix(nullptr, nullptr);
    for (auto& [name, clip] : clips_) Mix_FreeChunk(clip.chunk);
    clips_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    open_ = false;
}

// A paused channel still counts as playing for Mix_Playing, so a waiting sound keeps its channel.
int MixerDevice::freeChannel() const {
    for (int channel = 0; channel < channelCount; ++channel)
        if (!Mix_Playing(channel)) return channel;
    return -1;
}

std::optional<MixerDevice::Playing> MixerDevice::start(const ChannelStart& what) {
    if (!open_) return std::nullopt;
    auto found = clips_.find(what.clip);
    if (found == clips_.end() || !found->second.chunk) {
        if (reportedClips_.insert(what.clip).second)
            platform::logLine("Audio: no clip named '" + what.clip + "'");
        return std::nullopt;
    }
    const int channel = freeChannel();
    if (channel < 0) return std::nullopt;
    // An idle channel runs no effects, so they are set up safely before it starts.
    Mix_UnregisterAllEffects(channel);
    const Clip& clip = found->second;
    auto& pitch = pitch_[static_cast<std::size_t>(channel)];
    if (what.loop) {
        pitch.reset(clip.mono.data(), clip.mono.size(), what.pitch);
        Mix_RegisterEffect(channel, &PitchEffect::apply, nullptr, &pitch);
    }
    const Playing playing{channel, nextStart_++};
    starts_[static_cast<std::size_t>(channel)] = playing.start;
    // Placed after the pitch effect is registered, because effects run in that order and the pitch
    // effect overwrites the stream.
    setPlacement(playing, what.placement);
    Mix_Volume(channel, mixerVolume(what.volume));
    if (Mix_PlayChannel(channel, clip.chunk, what.loop ? -1 : 0) < 0) return std::nullopt;
    return playing;
}

// If start 7 on channel 3 ends and start 12 takes the channel over, the pair (3, 7) no longer
// matches, so a late halt cannot cut off the newer sound. Numbers begin at 1, leaving 0 for a
// channel never used.
bool MixerDevice::isPlaying(const Playing& p) const {
    return open_ && starts_[static_cast<std::size_t>(p.channel)] == p.start &&
           Mix_Playing(p.channel);
}

void MixerDevice::halt(const Playing& p) {
    if (isPlaying(p)) Mix_HaltChannel(p.channel);
}

void MixerDevice::setVolume(const Playing& p, float volume) {
    if (isPlaying(p)) Mix_Volume(p.channel, mixerVolume(volume));
}

void MixerDevice::setPlacement(const Playing& p, const std::optional<Placement>& placement) {
    // Only the start number is checked, not whether the channel plays, since start calls this
    // before the sound begins.
    if (!open_ || starts_[static_cast<std::size_t>(p.channel)] != p.start) return;
    const Placement at = placement.value_or(Placement{});
    // Without the clamp a distance of 300 would wrap to 44 in eight bits and sound near.
    Mix_SetPosition(p.channel, static_cast<Sint16>(at.angle),
                    static_cast<Uint8>(std::clamp(at.distance, 0, 255)));
}

// On a one-shot this changes a rate that no registered effect reads.
void MixerDevice::setPitch(const Playing& p, float pitch) {
    if (isPlaying(p)) pitch_[static_cast<std::size_t>(p.channel)].setRate(pitch);
}

void MixerDevice::setPaused(const Playing& p, bool paused) {
    if (!isPlaying(p)) return;
    if (paused)
        Mix_Pause(p.channel);
    else
        Mix_Resume(p.channel);
}

}  // namespace app
