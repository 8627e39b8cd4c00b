// Compares a screenshot with its reference picture. Passes when the sizes match and at most
// a small share of pixels differ by more than a few levels in some channel, so driver
// rounding passes and a changed colour or a moved object does not. Writes a picture of the
// differing pixels next to the screenshot when it fails. A region, when given, is all that is
// compared: for a picture whose point is a small thing a whole-screen share would miss.
#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int channelTolerance = 24;
constexpr double allowedShare = 0.01;

struct Picture {
    int width = 0;
    int height = 0;
    std::unique_ptr<unsigned char, void (*)(void*)> pixels{nullptr, stbi_image_free};
};

bool load(const char* file, Picture& picture) {
    int channels = 0;
    picture.pixels.reset(stbi_load(file, &picture.width, &picture.height, &channels, 3));
    if (!picture.pixels) std::fprintf(stderr, "%s: cannot be read as a picture\n", file);
    return picture.pixels != nullptr;
}

struct Region {
    int left, top, width, height;
    bool holds(int x, int y) const {
        return x >= left && x < left + width && y >= top && y < top + height;
    }
};

// Four whole numbers, a rectangle of at least one pixel inside the picture.
bool readRegion(char** words, const Picture& picture, Region& region) {
    int numbers[4];
    for (int i = 0; i < 4; ++i) {
        char* end = nullptr;
        const long value = std::strtol(words[i], &end, 10);
        if (end == words[i] || *end != '\0' || value < 0 ||
            value > std::max(picture.width, picture.height)) {
            std::fprintf(stderr, "region: '%s' is not a pixel count\n", words[i]);
            return false;
        }
        numbers[i] = static_cast<int>(value);
    }
    region = {numbers[0], numbers[1], numbers[2], numbers[3]};
    if (region.width < 1 || region.height < 1 || region.left + region.width > picture.width ||
        region.top + region.height > picture.height) {
        std::fprintf(stderr, "region: %d %d %d %d is not inside the %dx%d picture\n", region.left,
                     region.top, region.width, region.height, picture.width, picture.height);
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 && argc != 7) {
        std::fprintf(stderr,
                     "usage: compare_images REFERENCE SCREENSHOT [LEFT TOP WIDTH HEIGHT]\n");
        return 2;
    }
    Picture reference;
    Picture shot;
    if (!load(argv[1], reference) || !load(argv[2], shot)) return 2;
    if (reference.width != shot.width || reference.height != shot.height) {
        std::fprintf(stderr, "size %dx%d, the reference is %dx%d\n", shot.width, shot.height,
                     reference.width, reference.height);
        return 1;
    }
    Region region{0, 0, shot.width, shot.height};
    if (argc == 7 && !readRegion(argv + 3, shot, region)) return 2;
    const std::size_t count = static_cast<std::size_t>(shot.width) * shot.height;
    std::vector<unsigned char> difference(count * 3, 0);
    std::size_t differing = 0;
    std::size_t compared = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const int x = static_cast<int>(i % shot.width), y = static_cast<int>(i / shot.width);
        if (!region.holds(x, y)) continue;
        ++compared;
        int worst = 0;
        for (std::size_t c = 0; c < 3; ++c)
            worst = std::max(
                worst, std::abs(reference.pixels.get()[i * 3 + c] - shot.pixels.get()[i * 3 + c]));
        if (worst > channelTolerance) {
            ++differing;
            difference[i * 3] = 255;
        }
    }
    const double share = static_cast<double>(differing) / static_cast<double>(compared);
    std::printf("%.3f%% of the pixels differ from %s (%.3f%% allowed)\n", share * 100.0, argv[1],
                allowedShare * 100.0);
    if (share <= allowedShare) return 0;
    const std::string diffFile = std::string(argv[2]) + ".diff.png";
    stbi_write_png(diffFile.c_str(), shot.width, shot.height, 3, difference.data(), shot.width * 3);
    std::printf("the differing pixels: %s\n", diffFile.c_str());
    return 1;
}
