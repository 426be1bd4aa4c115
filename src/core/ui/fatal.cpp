#include "core/ui/fatal.h"

#include "core/audio/device.h"
#include "core/input/keyboard.h"
#include "core/ui/boxes.h"
#include "core/ui/colors.h"
#include "core/util/log.h"
#include "core/util/program_exit.h"
#include "core/video/pages.h"
#include "core/video/palette.h"

namespace quendral {
namespace {

void draw_fatal_box(std::string_view message, int page) {
    const int color = uicolors[Ui::MenuText];
    centerbox(160, 100, 300, 180, alert_style, page);
    printcentered(message, 160, 20, uicolors[Ui::Text], page);
    printoutlined("Press ESC to cleanly close the program", 15, 40, color, page);
    printoutlined("or any other key to ignore the", 15, 50, color, page);
    printoutlined("error and try to continue playing.", 15, 60, color, page);
}

}  // namespace

void showfatal(std::string_view message) {
    logdebug("fatal error:{}", message);
    setpalette(masterpal);  // or a fault met while the screen is faded out could not be read
    presentpage(first_screen_page);
    draw_fatal_box(message, first_screen_page);
    presentpage(first_screen_page);
    if (getkey() != Key::Esc) return;

    // The temp folder is left behind, for whoever wants to look into the fault.
    closeaudio();
    closegraphics();
    fmt::print("{}\n", message);
    throw ProgramExit{1};
}

Key debugbox(std::string_view message) {
    logdebug(message);
    centerbox(160, 100, 300, 36, alert_style, viewpage);
    printoutlined(message, 15, 90, uicolors[Ui::Text], viewpage);
    printoutlined("Press any key...", 15, 100, uicolors[Ui::MenuText], viewpage);
    presentpage(viewpage);
    return getkey();
}

}  // namespace quendral
