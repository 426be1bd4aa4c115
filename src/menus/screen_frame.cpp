/*
 * Supplies the steps shared by the fixed screens: a frame begins by setting the wait and reading
 * input, and ends by showing the page, fading in if the rules ask for it, and waiting. begin and
 * end have to alternate, since begin counts the frames that end tests.
 */
#include "menus/screen_frame.h"

#include "core/audio/music.h"
#include "core/input/controls.h"
#include "core/input/keyboard.h"
#include "core/input/timing.h"
#include "core/ui/boxes.h"
#include "core/video/palette.h"
#include "data/records/general.h"
#include "data/state/play_time.h"
#include "world/play_state.h"
#include "world/song.h"

namespace quendral {

void begin_frame(PlayTime time) {
    setwait(tickms);
    setkeys();
    if (time == PlayTime::Runs) tickplaytime();
    pollcontrols();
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

ScreenFrame::ScreenFrame(FrameRules rules)
    : saved(std::in_place), page(saved->page()), rules(rules) {
    copypage(viewpage, page);
}

ScreenFrame::ScreenFrame(int background, FrameRules rules) : page(background), rules(rules) {}

void ScreenFrame::begin() {
    begin_frame(rules.time);
    ++frames;
}

void ScreenFrame::end() const {
    flippagesover(page);
    switch (rules.fade) {
        case FadeIn::Never: break;
        case FadeIn::WhenDue:
            // A countdown of 2 fades in at the end of the second frame; 0 means that nothing is
            // pending.
            if (needf > 0 && --needf == 0) {
                fadein();
                setkeys();
            }
            break;
        case FadeIn::AfterSecond:
            if (frames == 2) {
                fademusic(musicvol);
                fadein();
            }
            break;
    }
    dowait();
}

}  // namespace quendral
