// The UI's atlas and the pictures put in it: every picture reads back where its part says,
// with its edges repeated round it so linear sampling at its edge reads nothing of its
// neighbours; shrinking averages premultiplied colour; shapes cut to the minimap's clip keep
// only what lies inside it.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "app/render/ui/PictureScaling.h"
#include "app/render/ui/QuadBatch.h"
#include "app/render/ui/UiAtlas.h"

namespace {

using platform::TextureImage;

// A picture whose every pixel tells which picture and which pixel it is.
TextureImage numbered(int width, int height, int number) {
    TextureImage picture(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            std::uint8_t* p = picture.at(x, y);
            p[0] = static_cast<std::uint8_t>(number);
            p[1] = static_cast<std::uint8_t>(x);
            p[2] = static_cast<std::uint8_t>(y);
            p[3] = 255;
        }
    return picture;
}

TEST(UiAtlas, PicturesReadBackAtTheirPartsWithTheirEdgesRepeated) {
    app::UiAtlas atlas;
    std::vector<TextureImage> pictures;
    std::vector<app::AtlasPart> parts;
    // Enough to fill a page, one wider than a page, and small ones after it.
    for (int i = 0; i < 190; ++i) pictures.push_back(numbered(60 + i % 70, 30 + (i * 37) % 120, i));
    pictures.push_back(numbered(1500, 20, 200));
    for (int i = 0; i < 3; ++i) pictures.push_back(numbered(9, 9, 201 + i));
    for (const TextureImage& picture : pictures) parts.push_back(atlas.add(picture));
    ASSERT_GE(atlas.pageCount(), 3) << "the pages filled and the wide picture got its own";

    for (std::size_t i = 0; i < pictures.size(); ++i) {
        SCOPED_TRACE(i);
        const TextureImage& picture = pictures[i];
        const TextureImage& page = atlas.pageImage(parts[i].page);
        const int left = static_cast<int>(std::lround(parts[i].uv.u0 * page.width));
        const int top = static_cast<int>(std::lround(parts[i].uv.v0 * page.height));
        ASSERT_EQ(std::lround(parts[i].uv.u1 * page.width) - left, picture.width);
        ASSERT_EQ(std::lround(parts[i].uv.v1 * page.height) - top, picture.height);
        // Every pixel of the picture, and the ring round it reading its nearest edge pixel.
        for (int y = -1; y <= picture.height; ++y)
            for (int x = -1; x <= picture.width; ++x) {
                const std::uint8_t* want = picture.at(std::clamp(x, 0, picture.width - 1),
                                                      std::clamp(y, 0, picture.height - 1));
                const std::uint8_t* got = page.at(left + x, top + y);
                ASSERT_TRUE(std::equal(want, want + 4, got)) << "at " << x << ", " << y;
            }
    }
    for (int page = 0; page < atlas.pageCount(); ++page) {
        const app::TextureRect white = atlas.white(page);
        const TextureImage& image = atlas.pageImage(page);
        // Linear sampling at the patch's point reads the four pixels round it.
        const int x = static_cast<int>(std::lround(white.u0 * image.width));
        const int y = static_cast<int>(std::lround(white.v0 * image.height));
        for (auto [dx, dy] : {std::pair{-1, -1}, {0, -1}, {-1, 0}, {0, 0}})
            for (int c = 0; c < 4; ++c) EXPECT_EQ(image.at(x + dx, y + dy)[c], 255) << page;
    }
}

TEST(PictureScaling, ShrinkingAveragesPremultipliedColour) {
    // Opaque red stripes between clear ones whose colour must not bleed in once premultiplied.
    TextureImage stripes(6, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 6; ++x) {
            std::uint8_t* p = stripes.at(x, y);
            const bool red = x % 2 == 0;
            p[0] = 255;
            p[1] = red ? 0 : 255;
            p[2] = red ? 0 : 255;
            p[3] = red ? 255 : 0;
        }
    const TextureImage premultiplied = app::premultiplied(stripes);
    EXPECT_EQ(premultiplied.at(1, 0)[1], 0) << "a clear pixel keeps no colour";

    for (auto [width, height] : {std::pair{3, 3}, {2, 1}, {1, 1}, {4, 2}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        const TextureImage small = app::shrunk(premultiplied, width, height);
        ASSERT_EQ(small.width, width);
        ASSERT_EQ(small.height, height);
        for (int y = 0; y < height; ++y) {
            int coverage = 0;
            for (int x = 0; x < width; ++x) {
                const std::uint8_t* p = small.at(x, y);
                EXPECT_EQ(p[1], 0) << "no white from the clear stripes";
                EXPECT_EQ(p[0], p[3]) << "still premultiplied red";
                coverage += p[3];
            }
            EXPECT_NEAR(static_cast<float>(coverage) / static_cast<float>(width), 127.5f, 1.0f)
                << "half covered, as the stripes are";
        }
    }
    const TextureImage same = app::shrunk(premultiplied, 12, 9);
    EXPECT_EQ(same.width, 6) << "never grown";
}

float area(const app::ClippedShape& shape) {
    float twice = 0.0f;
    for (int i = 0; i < shape.count; ++i) {
        const auto& a = shape.corners[static_cast<std::size_t>(i)];
        const auto& b = shape.corners[static_cast<std::size_t>((i + 1) % shape.count)];
        twice += a.x * b.y - b.x * a.y;
    }
    return std::abs(twice) / 2.0f;
}

TEST(ClipToRect, KeepsWhatLiesInside) {
    const platform::ScreenRect clip{0, 0, 10, 10};
    struct Case {
        const char* what;
        std::array<app::QuadBatch::Point, 4> quad;
        int corners;  // none: a corner on the clip's edge may come twice
        float area;
    };
    const Case cases[] = {
        {"inside", {{{2, 2}, {6, 2}, {6, 5}, {2, 5}}}, 4, 12.0f},
        {"outside", {{{12, 2}, {16, 2}, {16, 5}, {12, 5}}}, 0, 0.0f},
        {"over one edge", {{{-4, 2}, {4, 2}, {4, 4}, {-4, 4}}}, 4, 8.0f},
        {"over a corner, turned", {{{10, 6}, {14, 10}, {10, 14}, {6, 10}}}, -1, 8.0f},
        {"round the whole clip", {{{-5, -5}, {15, -5}, {15, 15}, {-5, 15}}}, 4, 100.0f},
        {"a diamond cut by all four sides", {{{5, -3}, {13, 5}, {5, 13}, {-3, 5}}}, 8, 92.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const app::ClippedShape shape = app::clipToRect(c.quad, clip);
        if (c.corners >= 0) {
            EXPECT_EQ(shape.count, c.corners);
        }
        EXPECT_NEAR(area(shape), c.area, 1e-3f);
        for (int i = 0; i < shape.count; ++i) {
            const auto& p = shape.corners[static_cast<std::size_t>(i)];
            EXPECT_TRUE(p.x >= 0 && p.x <= 10 && p.y >= 0 && p.y <= 10) << p.x << " " << p.y;
        }
    }
}

}  // namespace
