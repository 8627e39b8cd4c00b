// Compares a screenshot with its reference picture. Passes when the sizes match and at most
// a small share of pixels differ by more than a few levels in some channel, so driver
// rounding passes and a changed colour or a moved object does not. Writes a picture of the
// differing pixels next to the screenshot when it fails.
#include <stb_image.h>
#include <stb_image_write.h>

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

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: compare_images REFERENCE SCREENSHOT\n");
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
    const std::size_t count = static_cast<std::size_t>(shot.width) * shot.height;
    std::vector<unsigned char> difference(count * 3, 0);
    std::size_t differing = 0;
    for (std::size_t i = 0; i < count; ++i) {
        int worst = 0;
        for (std::size_t c = 0; c < 3; ++c)
            worst = std::max(worst, std::abs(reference.pixels.get()[i * 3 + c] -
                                             shot.pixels.get()[i * 3 + c]));
        if (worst > channelTolerance) {
            ++differing;
            difference[i * 3] = 255;
        }
    }
    const double share = static_cast<double>(differing) / static_cast<double>(count);
    std::printf("%.3f%% of the pixels differ from %s (%.3f%% allowed)\n", share * 100.0, argv[1],
                allowedShare * 100.0);
    if (share <= allowedShare) return 0;
    const std::string diffFile = std::string(argv[2]) + ".diff.png";
    stbi_write_png(diffFile.c_str(), shot.width, shot.height, 3, difference.data(),
                   shot.width * 3);
    std::printf("the differing pixels: %s\n", diffFile.c_str());
    return 1;
}
