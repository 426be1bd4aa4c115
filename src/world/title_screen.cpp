#include "world/title_screen.h"

#include "core/audio/music.h"
#include "core/input/controls.h"
#include "core/input/joystick.h"
#include "core/input/keyboard.h"
#include "core/input/timing.h"
#include "core/io/paths.h"
#include "core/video/page_file.h"
#include "core/video/pages.h"
#include "core/video/palette.h"
#include "data/records/general.h"
#include "menus/screen_frame.h"
#include "world/map_lumps.h"
#include "world/song.h"

namespace quendral {
namespace {

// Starting the game with a joystick is how the player asks to play with it.
bool joystick_chosen() {
    for (int number = 0; number < std::ssize(joypresent); ++number) {
        joypresent[number] = readjoy(joystick, number) && (joystick.button_a || joystick.button_b);
        if (!joypresent[number]) continue;
        loadjoyset();
        joystick.button_a = joystick.button_b = false;
        return true;
    }
    return false;
}

}  // namespace

void play_title_song() {
    if (gen[Gen::TitleSong] > 0) play_song(gen[Gen::TitleSong] - 1);
    fademusic(musicvol);
}

bool title_screen() {
    loadpage(lumpfile(".mxs"), gen[Gen::TitleBackdrop], map_backdrop_page);
    play_title_song();
    setkeys();
    // The picture is first presented in the second frame.
    for (int frames_to_fade = 2;; dowait()) {
        begin_frame(PlayTime::Stands);
        if (pressed(Control::Cancel)) return false;
        if (pressed(Control::Use) || anykeypressed(Key::Digit1, Key::F12) || joystick_chosen()) {
            // A key still held from the screen before, such as the arrow that walked to "Yes" in
            // the quit prompt, repeats at once; what follows must not be left on a black palette.
            if (frames_to_fade > 0) fadein();
            return true;
        }

        flippagesover(map_backdrop_page);
        if (frames_to_fade > 0 && --frames_to_fade == 0) {
            fademusic(musicvol);
            fadein();
        }
    }
}

}  // namespace quendral
