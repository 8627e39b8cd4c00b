#include "app/render/ui/UiAtlas.h"

#include <algorithm>
#include <cstring>

namespace app {

namespace {

constexpr int bleed = 1;  // the edge pixels repeated round each picture
constexpr int whiteCell = 2 + 2 * bleed;

// Copies PICTURE into PAGE with its top-left pixel at (X, Y), its edges repeated outwards.
void place(platform::TextureImage& page, const platform::TextureImage& picture, int x, int y) {
    for (int row = -bleed; row < picture.height + bleed; ++row)
        for (int column = -bleed; column < picture.width + bleed; ++column) {
            const int fromX = std::clamp(column, 0, picture.width - 1);
            const int fromY = std::clamp(row, 0, picture.height - 1);
            std::memcpy(page.at(x + column, y + row), picture.at(fromX, fromY), 4);
        }
}

}  // namespace

struct UiAtlas::Page {
    platform::TextureImage image;
    // The shelf being filled: its top, its height so far, and the next free column on it.
    int shelfTop = 0, shelfHeight = 0, nextColumn = 0;
    TextureRect white;
    GLuint texture = 0;
    bool changed = true;

    Page(int width, int height) : image(width, height) {}

    bool fits(int width, int height) const {
        const bool onShelf = nextColumn + width <= image.width;
        const int top = onShelf ? shelfTop : shelfTop + shelfHeight;
        return width <= image.width && top + height <= image.height;
    }

    // The top-left corner of a free cell WIDTH x HEIGHT; fits() said there is one.
    std::pair<int, int> take(int width, int height) {
        if (nextColumn + width > image.width) {
            shelfTop += shelfHeight;
            shelfHeight = 0;
            nextColumn = 0;
        }
        const std::pair<int, int> corner{nextColumn, shelfTop};
        nextColumn += width;
        shelfHeight = std::max(shelfHeight, height);
        changed = true;
        return corner;
    }
};

UiAtlas::UiAtlas() { addPage(pageSide, pageSide); }

UiAtlas::~UiAtlas() {
    for (const auto& page : pages_)
        if (page->texture) gl::glDeleteTextures(1, &page->texture);
}

UiAtlas::Page& UiAtlas::pageFitting(int width, int height) {
    if (pages_.back()->fits(width, height)) return *pages_.back();
    return addPage(std::max(pageSide, width), std::max(pageSide, height + whiteCell));
}

UiAtlas::Page& UiAtlas::addPage(int width, int height) {
    pages_.push_back(std::make_unique<Page>(width, height));
    Page& page = *pages_.back();
    // Every page carries a patch of white, so plain colour never changes the page drawn.
    platform::TextureImage white(2, 2);
    std::fill(white.rgba.begin(), white.rgba.end(), std::uint8_t{255});
    const auto [x, y] = page.take(whiteCell, whiteCell);
    place(page.image, white, x + bleed, y + bleed);
    const float u = static_cast<float>(x + bleed + 1) / static_cast<float>(page.image.width);
    const float v = static_cast<float>(y + bleed + 1) / static_cast<float>(page.image.height);
    page.white = {u, v, u, v};
    return page;
}

AtlasPart UiAtlas::add(const platform::TextureImage& picture) {
    const int cellWidth = picture.width + 2 * bleed, cellHeight = picture.height + 2 * bleed;
    Page& page = pageFitting(cellWidth, cellHeight);
    const auto [x, y] = page.take(cellWidth, cellHeight);
    if (picture.width > 0 && picture.height > 0) place(page.image, picture, x + bleed, y + bleed);
    const float w = static_cast<float>(page.image.width), h = static_cast<float>(page.image.height);
    const float left = static_cast<float>(x + bleed), top = static_cast<float>(y + bleed);
    return {pageCount() - 1,
            {left / w, top / h, (left + static_cast<float>(picture.width)) / w,
             (top + static_cast<float>(picture.height)) / h}};
}

TextureRect UiAtlas::white(int page) const {
    return pages_.at(static_cast<std::size_t>(page))->white;
}

const platform::TextureImage& UiAtlas::pageImage(int page) const {
    return pages_.at(static_cast<std::size_t>(page))->image;
}

void UiAtlas::bind(int pageIndex) {
    Page& page = *pages_.at(static_cast<std::size_t>(pageIndex));
    gl::glActiveTexture(GL_TEXTURE0);
    if (!page.texture) {
        gl::glGenTextures(1, &page.texture);
        gl::glBindTexture(GL_TEXTURE_2D, page.texture);
        gl::glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        gl::glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        gl::glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        gl::glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    }
    gl::glBindTexture(GL_TEXTURE_2D, page.texture);
    if (!page.changed) return;
    // Pictures come a few at a time, mostly in a screen's first frame: the whole page goes.
    gl::glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    gl::glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, page.image.width, page.image.height, 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, page.image.rgba.data());
    page.changed = false;
}

}  // namespace app
