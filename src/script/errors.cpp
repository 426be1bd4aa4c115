/*
 * Shows a script's mistake on a cleared page and waits for a key, after which an abort also ends
 * the scripts.
 */
#include "script/errors.h"

#include "core/input/keyboard.h"
#include "core/ui/boxes.h"
#include "core/ui/colors.h"
#include "core/util/log.h"
#include "core/video/font.h"
#include "core/video/pages.h"
#include "core/video/palette.h"
#include "data/host.h"

namespace quendral {

void scripterr(std::string_view message) {
    logdebug("Scripterr: {}", message);

    settextcolors(uicolors[Ui::Text], 0);
    clearpage(viewpage);
    setpalette(masterpal);  // the screen may be faded out
    centerbox(160, 20, 310, 30, alert_style, viewpage);
    printtext("Script Error!", 108, 10, viewpage);
    // Centred on x 160, the middle of the box: a message 100 pixels wide starts at 110.
    printtext(message, 160 - textwidth(message) / 2, 20, viewpage);
    presentpage(viewpage);
    getkey();
}

void abort_scripts(std::string_view message) {
    scripterr(message);
    kill_scripts();
}

}  // namespace quendral
