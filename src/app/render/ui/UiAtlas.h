#pragma once
#include <memory>
#include <vector>

#include "app/render/GlFunctions.h"
#include "app/render/ui/Quad.h"
#include "platform/render/TextureImage.h"

namespace app {

// Where a picture lies in the UI's atlas: its page and its place on it.
struct AtlasPart {
    int page = 0;
    TextureRect uv;
};

// Every picture the UI draws (the sprites at about the size they are drawn, the glyphs with
// their outline, a white patch for plain colour) packed onto a few large pages, so a whole
// HUD is one draw call. Pictures are premultiplied by their alpha and sampled linearly without
// mipmaps: a software rasteriser pays dearly for mipmapped sampling. Each picture's edge
// pixels repeat once around it, so sampling at its edge reads only its own colours.
class UiAtlas {
public:
    static constexpr int pageSide = 1024;

    UiAtlas();
    ~UiAtlas();
    UiAtlas(const UiAtlas&) = delete;
    UiAtlas& operator=(const UiAtlas&) = delete;

    // Packs PICTURE (premultiplied) onto the last page, or a new one when it is full; a
    // picture larger than a page gets a page of its own size.
    AtlasPart add(const platform::TextureImage& picture);
    // The white patch of PAGE, for plain colour drawn among that page's pictures.
    TextureRect white(int page) const;
    int pageCount() const { return static_cast<int>(pages_.size()); }
    // What a page holds, as it is sent to the GPU.
    const platform::TextureImage& pageImage(int page) const;

    // Binds PAGE to texture unit 0, first sending it to the GPU if it changed since.
    void bind(int page);

private:
    struct Page;
    Page& addPage(int width, int height);
    Page& pageFitting(int width, int height);
    std::vector<std::unique_ptr<Page>> pages_;
};

}  // namespace app
