/*
 * Loads and stores full-screen pages as numbered 64000-byte records, converting between the page's
 * rows and the file's planes. Both directions use stored_position, so they agree on the layout.
 */
#include "core/video/page_file.h"

#include <cstdint>

#include "core/io/file.h"
#include "core/util/log.h"
#include "core/video/pages.h"

namespace quendral {
namespace {

constexpr int picture_size = page_width * page_height;
constexpr int plane_count = 4;

// Plane p holds pixels p, p + 4, p + 8 and so on.
constexpr int stored_position(int pixel) {
    // Pixel 5 is the second one of plane 1: 1 * 16000 + 1 = 16001.
    return pixel % plane_count * (picture_size / plane_count) + pixel / plane_count;
}

}  // namespace

void loadpage(const std::string& path, int n, int page) {
    VideoPage& pixels = selectpage(page);
    File file = File::open_read(path);
    // A file that does not open leaves the pixels alone, while a record cut short blanks them.
    if (!file) return;

    Bytes stored(picture_size);
    // Widened before multiplying, so a high record number does not overflow an int.
    file.seek(std::int64_t{n} * picture_size);
    if (file.read(stored) < stored.size()) {
        logdebug("loadpage: wanted page {}; {} is only {} bytes", n, path, file.size());
        pixels.fill(0);
        return;
    }
    for (int pixel = 0; pixel < picture_size; ++pixel) {
        pixels[pixel] = stored[stored_position(pixel)];
    }
}

void storepage(const std::string& path, int n, int page) {
    const VideoPage& pixels = selectpage(page);
    Bytes stored(picture_size);
    for (int pixel = 0; pixel < picture_size; ++pixel) {
        stored[stored_position(pixel)] = pixels[pixel];
    }

    File file = File::open_update(path);
    file.seek(std::int64_t{n} * picture_size);
    file.write(stored);
}

}  // namespace quendral
