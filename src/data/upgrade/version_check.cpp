/*
 * Warns about a game whose format version is below 5 or above the current one, and does nothing
 * for those in between. The warning takes over both screen pages, waits for a key and fades out.
 * No answer is returned, so the caller can't tell whether it was shown.
 */
#include "data/upgrade/version_check.h"

#include <initializer_list>
#include <string_view>

#include "core/input/keyboard.h"
#include "core/ui/boxes.h"
#include "core/ui/colors.h"
#include "core/video/font.h"
#include "core/video/pages.h"
#include "core/video/palette.h"
#include "data/records/general.h"

namespace quendral {

namespace {

constexpr int oldest_playable_version = 5;
constexpr std::string_view download_address = "the place you got this one";

void show_version_warning(std::string_view heading, Ui heading_color,
                          std::initializer_list<std::string_view> lines) {
    constexpr int page = first_screen_page;
    clearpage(page);
    clearpage(second_screen_page);
    presentpage(page);
    // The box is 100 pixels high around y 100 and so ends at about 150. The lines start at 82,
    // which leaves them some 68 pixels.
    centerbox(160, 100, 240, 100, alert_style, page);
    printoutlined(heading, 52, 70, uicolors[heading_color], page);
    settextcolors(uicolors[Ui::MenuText], 0);
    for (int y = 82; const std::string_view line : lines) {
        printtext(line, 52, y, page);
        y += char_height;
    }
    fadein();
    presentpage(page);
    getkey();
    fadeout(0, 0, 0);
}

}  // namespace

void versioncheck(int version) {
    // Version 5 itself passes without a warning, as does the current version.
    if (version < oldest_playable_version) {
        show_version_warning("Obsolete RPG File", Ui::Selected,
                             {"this game was created with", "an obsolete version of the",
                              "QUENDRAL. It may not run", "as intended."});
    } else if (version > current_format_version) {
        show_version_warning(
            "Unsupported RPG File", Ui::Text,
            {"this game has features", "that are not supported in", "this version of the",
             "QUENDRAL. Download the", "latest version at", download_address});
    }
}

}  // namespace quendral
