/*
 * Asks the question in a small loop of its own, in which the leader walks left for yes or right
 * for no. `handle_keys` moves the figure or settles the answer, `draw` shows where it stands, and
 * the result goes out through `leavegame`.
 */
#include "world/quit_prompt.h"

#include <string>

#include "core/input/controls.h"
#include "core/input/keyboard.h"
#include "core/input/timing.h"
#include "core/ui/boxes.h"
#include "core/ui/colors.h"
#include "core/video/font.h"
#include "core/video/pages.h"
#include "core/video/palette.h"
#include "data/records/global_strings.h"
#include "data/state/trail.h"
#include "menus/screen_frame.h"
#include "world/movement.h"
#include "world/play_state.h"
#include "world/walkers.h"

namespace quendral {
namespace {

// The leader answers by walking: beyond the first distance an answer is selected, beyond the
// second it is given.
constexpr int selecting_distance = 20;
constexpr int deciding_distance = 50;
constexpr int pace = 5;

struct QuitPrompt {
    std::string question = globalstring(caption::quit_question);
    std::string yes = globalstring(caption::quit_yes);
    std::string no = globalstring(caption::quit_no);
    int walked = 0;  // pixels; negative towards yes
    Direction facing = Direction::Down;
    bool blink = false;
};

// Answers whether the prompt is over.
bool handle_keys(QuitPrompt& prompt) {
    if (pressed(Control::Cancel)) {
        leavegame = Leave::No;
        return true;
    }
    // Use accepts an answer as soon as it is selected. At 5 pixels a frame that takes 5 frames of
    // walking (25 > 20), against 11 without it (55 > 50); exactly 20 or 50 is not enough.
    const int far_enough = pressed(Control::Use) ? selecting_distance : deciding_distance;
    if (magnitude(prompt.walked) > far_enough) {
        // Walking far enough to the right just closes the prompt: `leavegame` keeps the value it
        // had.
        if (prompt.walked < 0) {
            leavegame = Leave::GameOver;
            fadeout(0, 0, 0);
        }
        return true;
    }
    if (held(Control::Left)) {
        prompt.walked -= pace;
        prompt.facing = Direction::Left;
    }
    if (held(Control::Right)) {
        prompt.walked += pace;
        prompt.facing = Direction::Right;
    }
    return false;
}

void draw(const QuitPrompt& prompt) {
    centerbox(160, 95, 200, 42, 15, drawpage);
    draw_party_member(0, prompt.facing, walkframe[0], 150 + prompt.walked, 90, drawpage);
    printcentered(prompt.question, 160, 80, uicolors[Ui::Text], drawpage);
    // Lit by the same strict comparison that Use is judged by, so a lit answer is one that Use
    // will give.
    printoutlined(prompt.yes, 70, 96, rowcolor(prompt.walked < -selecting_distance, prompt.blink),
                  drawpage);
    printoutlined(prompt.no, 256 - textwidth(prompt.no), 96,
                  rowcolor(prompt.walked > selecting_distance, prompt.blink), drawpage);
}

}  // namespace

void quit_prompt() {
    // Both pages start from the same picture, since the loop repaints no more than the box and
    // what lies on it.
    copypage(drawpage, viewpage);
    QuitPrompt prompt;
    setkeys();
    while (true) {
        begin_frame();
        prompt.blink = !prompt.blink;
        advance_walk_frame(walkframe[0]);
        if (handle_keys(prompt)) break;
        draw(prompt);
        flippages();
        dowait();
    }
    // The keys that gave the answer are dropped, so that the map does not act on them too.
    setkeys();
    clearcontrols();
}

}  // namespace quendral
