/*
 * Turns a box number into the box on screen and draws it tick by tick. `prepare_text_box` follows
 * the instead rules to the box to show, and `show` fills the shared `shownbox`, `boxcursor` and
 * `boxshown`, from which the per-tick functions work. `boxshown` counts down as lines appear, and
 * the choice cursor waits until it reaches `box_complete`. The backdrop's number is held in `gen`,
 * so opening or closing one is a write there followed by `load_backdrop`.
 */
#include "world/text_box.h"

#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/input/controls.h"
#include "core/ui/boxes.h"
#include "core/ui/colors.h"
#include "core/util/log.h"
#include "core/util/text.h"
#include "core/video/font.h"
#include "core/video/pages.h"
#include "data/records/general.h"
#include "data/records/lump_io.h"
#include "data/state/shown_box.h"
#include "data/state/tags.h"
#include "script/start.h"
#include "script/text_codes.h"
#include "world/map_lumps.h"
#include "world/npc_use.h"
#include "world/song.h"

namespace quendral {
namespace {

bool blink = false;

// A number past the game's last box is logged, and shows a box with nothing in it, so that
// whoever asked for it still has a box to wait on.
TextBox blank_box() {
    return decoded<TextBox>(std::vector<int>(text_box_words));
}

void show(PlayState& play, int number, TextBox box) {
    // Codes are expanded once, so the text stays as it was when the box opened.
    for (std::string& line : box.lines) line = expand_text_codes(line, box_line_length);
    boxnum = number;
    shownbox = std::move(box);
    boxcursor = 0;
    boxshown = box_lines;

    if (tagcondition(shownbox.actions.tags_condition, false)) {
        for (int change : shownbox.actions.tags) changetag(change);
    }
    if (shownbox.flags.has(BoxFlag::Choice)) playgamesound(Gen::AcceptSound);
    close_box_backdrop();
    if (shownbox.look.backdrop >= 0) {
        // Stored one up, as 0 stands for no backdrop: backdrop 3 is stored as 4.
        gen[Gen::BoxBackdrop] = shownbox.look.backdrop + 1;
        load_backdrop();
    }
    if (shownbox.look.song >= 0) {
        // Where the map lets the music go on, RestoreMusic returns to this song.
        play.savedsong = cursong;
        play_song(shownbox.look.song);
    }
}

void draw_frame(const BoxLook& look) {
    const auto draw = shownbox.flags.has(BoxFlag::Opaque) ? centerbox : centercheckeredbox;
    // Shrinking keeps the top edge at 4 + 4 * position: a shrink of 5 takes 20 pixels off the
    // height and lifts the centre by 10.
    draw(160, 48 + 4 * look.position - 2 * look.shrink, 312, 88 - 4 * look.shrink, look.style + 1,
         drawpage);
}

void reveal_lines(const BoxLook& look) {
    const int color = look.text_color > 0 ? look.text_color : uicolors[Ui::Text];
    const int newest = box_lines - boxshown;
    for (int line = 0; line <= newest; ++line) {
        printoutlined(shownbox.lines[line], 7, 8 + 4 * look.position + 10 * line, color, drawpage);
    }
    if (boxshown == box_complete) return;
    --boxshown;
    if (!trimblanks(shownbox.lines[newest]).empty()) playgamesound(Gen::BoxLineSound);
}

void draw_choices(const BoxLook& look) {
    const auto& choices = shownbox.choices;
    const int below_box = 100 + 4 * look.position - 4 * look.shrink;
    // Goes near the top of the screen when there is no room below: position 20 and shrink 2 give
    // 172, past 160, so 20 is used.
    const int top = below_box > 160 ? 20 : below_box;
    const int widest = larger(textwidth(choices[0]), textwidth(choices[1]));
    centerbox(160, top + 12, 10 + widest, 24, look.style + 1, drawpage);
    for (int i = 0; i < std::ssize(choices); ++i) {
        printcentered(choices[i], 160, top + 2 + 10 * i, rowcolor(i == boxcursor, blink), drawpage);
    }
}

}  // namespace

BoxStart prepare_text_box(PlayState& play, int box) {
    std::set<int> passed_over;
    // One record serves the whole chain of instead rules. A number past the last box reads
    // nothing into it, so such a box shows the record that sent it there, or a blank one.
    TextBox def = blank_box();
    while (true) {
        if (std::optional<TextBox> loaded = LoadTextBox(box)) def = std::move(*loaded);
        const auto [condition, other] = def.actions.instead;
        // A rule that names its own box is ignored.
        const bool replaced = tagcondition(condition, false) && other != box;
        if (replaced && other < 0) {
            // A negative number names a script, -12 being script 12; `shownbox` is left alone.
            boxnum = box;
            trigger_script(-other, "instead");
            talknpc = none;
            return BoxStart::ScriptInstead;
        }
        if (replaced && !passed_over.contains(other)) {
            // Remembers the box being left. If 5 leads to 7 and 7 back to 5, the second step finds
            // 5 here already, so 7 is shown and the cycle is logged.
            passed_over.insert(std::exchange(box, other));
            continue;
        }
        if (replaced) logdebug("prepare_text_box: box {} closes a cycle of instead rules", box);
        show(play, box, std::move(def));
        return BoxStart::Shown;
    }
}

void move_choice_cursor() {
    if (boxshown != box_complete || !shownbox.flags.has(BoxFlag::Choice)) return;
    for (const auto& [arrow, choice] : {std::pair{Control::Up, 0}, std::pair{Control::Down, 1}}) {
        if (!pressed(arrow) || boxcursor == choice) continue;
        boxcursor = choice;
        playgamesound(Gen::CursorSound);
    }
}

void draw_text_box() {
    blink = !blink;
    if (!shownbox.flags.has(BoxFlag::NoBox)) draw_frame(shownbox.look);
    reveal_lines(shownbox.look);
    if (shownbox.flags.has(BoxFlag::Choice)) draw_choices(shownbox.look);
}

void close_box_backdrop() {
    if (std::exchange(gen[Gen::BoxBackdrop], 0) != 0) load_backdrop();
}

}  // namespace quendral
