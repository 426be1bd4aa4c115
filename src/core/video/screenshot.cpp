#include "core/video/screenshot.h"

#include <string>

#include <fmt/core.h>

#include "core/io/files.h"
#include "core/io/paths.h"
#include "core/video/bmp.h"
#include "core/video/pages.h"

namespace quendral {
namespace {

constexpr int last_screenshot = 9999;  // overwritten once all are taken

std::string next_screenshot_name() {
    const std::string base = basepath(gamefile);
    for (int number = 0;; ++number) {
        std::string name = fmt::format("{}{:04}.bmp", base, number);
        if (number == last_screenshot || !isfile(name)) return name;
    }
}

}  // namespace

// In the master palette rather than the colours on screen, so that a fade does not darken it.
void takescreenshot() {
    const std::string name = next_screenshot_name();
    if (savepagebmp(name, viewpage, masterpal)) clearbmpcolorcounts(name);
}

}  // namespace quendral
