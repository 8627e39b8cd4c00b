#pragma once
#include <filesystem>
#include <memory>
#include <optional>

#include "app/FrontEnd.h"
#include "app/audio/MixerDevice.h"
#include "app/audio/SoundPlayback.h"
#include "app/render/SceneRenderer.h"
#include "app/render/UiPass.h"
#include "app/window/FramePacer.h"
#include "app/window/GameWindow.h"
#include "app/window/InputFeed.h"
#include "platform/render/TextureImage.h"

namespace app {

// `--screenshot FILE --after SECONDS`: the picture of the frame at that time; the run ends.
struct ScreenshotRequest {
    std::filesystem::path file;
    double afterSeconds = 0.0;
};

// The window as the frame sees it: events in before the frame, the 3D pass, the UI pass and
// the sound after it, then the picture shown at the frame cap. Losing the player's attention
// pauses the level and saves; closing the window saves.
class WindowFrontEnd : public FrontEnd {
public:
    WindowFrontEnd(GameWindow& window, const RenderSettings& render, int framesPerSecond,
                   std::optional<ScreenshotRequest> screenshot);

    void beforeFrame(platform::Engine& engine) override;
    void afterFrame(platform::Engine& engine) override;
    bool closed() const override { return closed_; }

    // Real seconds since the previous frame, clamped after a stall.
    double nextFrameSeconds() { return pacer_.nextFrameSeconds(); }
    // Screenshot runs step fixed frames so their pictures reproduce.
    bool fixedFrames() const { return screenshot_.has_value(); }
    // False when a requested screenshot could not be written.
    bool screenshotWritten() const { return screenshotWritten_; }
    // The next frame drawn is also written to FILE as PNG and kept: tests look at what the
    // player saw at a step of their own choosing.
    void keepNextFrame(std::filesystem::path file) { keepFile_ = std::move(file); }
    // The last frame kept, with whether its file was written; none before the first.
    const std::optional<platform::TextureImage>& keptFrame() const { return kept_; }
    bool keptFrameWritten() const { return keptWritten_; }

private:
    void takeScreenshot();
    bool losesThePlayer(const SDL_Event& event);
    GameWindow& window_;
    std::unique_ptr<SceneRenderer> renderer_;
    std::unique_ptr<UiPass> ui_;
    std::unique_ptr<platform::DrawnPoses> poses_;
    FramePacer pacer_;
    std::optional<ScreenshotRequest> screenshot_;
    MixerDevice mixer_;
    SoundPlayback sound_{mixer_};
    InputFeed input_;
    bool hadFocus_ = false;
    std::int64_t framesShown_ = 0;
    bool closed_ = false;
    bool screenshotWritten_ = false;
    std::optional<std::filesystem::path> keepFile_;
    std::optional<platform::TextureImage> kept_;
    bool keptWritten_ = false;
};

}  // namespace app
