// The frames of the fixed screens, written once. A screen gives its keys and its drawing:
//
//     ScreenFrame frame;
//     enter_screen();
//     run_screen(frame, [&] { return handle_keys(state); }, [&] { draw(state, frame.blink()); });
//
// Each frame reads the keys and controls, lets the screen handle them, draws it, shows it over the
// picture that lay on screen when it opened, and waits for the next frame.
#pragma once

#include <optional>
#include <string_view>

#include "core/ui/colors.h"
#include "core/video/pages.h"
#include "data/records/npc.h"

namespace quendral {

enum class PlayTime { Runs, Stands };

// Reads the keys and controls of a new frame.
void begin_frame(PlayTime time = PlayTime::Runs);

// The opening sound. The press that opened the screen does not act in it.
void enter_screen();

// So that the press that closed a screen does not act again in its caller.
void clear_use_and_cancel();

// printlabel on `drawpage`.
void print_label(std::string_view text, int center_x, int y, int color = uicolors[Ui::Text]);

// What a frame does once it is shown, before it waits for the next.
enum class FadeIn {
    Never,
    WhenDue,      // the map's pending fade-in, when its countdown runs out (shops and inns)
    AfterSecond,  // music and picture, after the second frame: for a screen that opens in the dark
};

struct FrameRules {
    PlayTime time = PlayTime::Runs;
    FadeIn fade = FadeIn::Never;
};

// The frames of a screen that lies over a picture.
class ScreenFrame {
public:
    // Over the picture shown now, which it keeps.
    explicit ScreenFrame(FrameRules rules = {});
    // Over the caller's picture on page `background`.
    ScreenFrame(int background, FrameRules rules);

    void begin();
    void end() const;

    int count() const { return frames; }  // the first frame is 1
    bool blink() const { return frames % 2 != 0; }
    int walk_frame() const { return frames % walk_frames; }
    int background() const { return page; }

private:
    std::optional<TempPage> saved;
    int page = 0;
    FrameRules rules;
    int frames = 0;
};

// Runs frames until `handle_keys` answers that the screen closes; that frame is not drawn.
template <class Keys, class Draw>
void run_screen(ScreenFrame& frame, Keys&& handle_keys, Draw&& draw) {
    while (true) {
        frame.begin();
        if (!handle_keys()) return;
        draw();
        frame.end();
    }
}

}  // namespace quendral
