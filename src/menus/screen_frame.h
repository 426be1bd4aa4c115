// What every fixed screen does in each of its frames:
//
//     ScreenFrame frame;
//     enter_screen();
//     while (true) {
//         frame.begin();
//         if (!handle_keys(state)) break;
//         draw(state, frame.blink());
//         frame.end();
//     }
#pragma once

#include <string_view>

#include "core/ui/colors.h"
#include "core/video/pages.h"
#include "data/records/npc.h"

namespace quendral {

enum class PlayTime { Runs, Stands };

// Reads the keys and controls of a new frame.
void begin_frame(PlayTime time = PlayTime::Runs);

// Shows what was drawn over page `background`, does the map loop's pending fade-in when it is due,
// and waits for the next frame.
void end_frame_with_fade(int background);

// The opening sound. The press that opened the screen does not act in it.
void enter_screen();

// So that the press that closed a screen does not act again in its caller.
void clear_use_and_cancel();

// printlabel on `drawpage`.
void print_label(std::string_view text, int center_x, int y, int color = uicolors[Ui::Text]);

// The frames of a screen that lies over the picture shown when it opened.
class ScreenFrame {
public:
    ScreenFrame();

    void begin(PlayTime time = PlayTime::Runs);
    void end() const;

    int count() const { return frames; }  // the first frame is 1
    bool blink() const { return frames % 2 != 0; }
    int walk_frame() const { return frames % walk_frames; }
    int background() const { return saved.page(); }

private:
    TempPage saved;
    int frames = 0;
};

}  // namespace quendral
