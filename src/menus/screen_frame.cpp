#include "menus/screen_frame.h"

#include "core/input/controls.h"
#include "core/input/keyboard.h"
#include "core/input/timing.h"
#include "core/ui/boxes.h"
#include "core/video/palette.h"
#include "data/records/general.h"
#include "data/state/play_time.h"
#include "world/play_state.h"

namespace quendral {

void begin_frame(PlayTime time) {
    setwait(tickms);
    setkeys();
    if (time == PlayTime::Runs) tickplaytime();
    pollcontrols();
}

void end_frame_with_fade(int background) {
    flippagesover(background);
    if (needf > 0 && --needf == 0) {
        fadein();
        setkeys();
    }
    dowait();
}

void enter_screen() {
    playgamesound(Gen::AcceptSound);
    setkeys();
}

void clear_use_and_cancel() {
    control[Control::Use] = 0;
    control[Control::Cancel] = 0;
}

void print_label(std::string_view text, int center_x, int y, int color) {
    printlabel(text, center_x, y, color, drawpage);
}

ScreenFrame::ScreenFrame() {
    copypage(viewpage, background());
}

void ScreenFrame::begin(PlayTime time) {
    begin_frame(time);
    ++frames;
}

void ScreenFrame::end() const {
    flippagesover(background());
    dowait();
}

}  // namespace quendral
