#include "menus/screen_frame.h"

#include "core/input/controls.h"
#include "core/input/keyboard.h"
#include "core/input/timing.h"
#include "data/records/general.h"
#include "data/state/play_time.h"

namespace quendral {

void begin_frame(PlayTime time) {
    setwait(tickms);
    setkeys();
    if (time == PlayTime::Runs) tickplaytime();
    pollcontrols();
}

void show_frame(int background) {
    flippages();
    copypage(background, drawpage);
}

void enter_screen() {
    playgamesound(Gen::AcceptSound);
    setkeys();
}

void clear_use_and_cancel() {
    control[Control::Use] = 0;
    control[Control::Cancel] = 0;
}

ScreenFrame::ScreenFrame() {
    copypage(viewpage, background());
}

void ScreenFrame::begin(PlayTime time) {
    begin_frame(time);
    ++frames;
}

void ScreenFrame::end() const {
    show_frame(background());
    dowait();
}

}  // namespace quendral
