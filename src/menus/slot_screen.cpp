// The slot screen: previews of the saved games, for choosing one to load or to save over.
#include <algorithm>
#include <optional>

#include "core/input/controls.h"
#include "core/input/keyboard.h"
#include "core/ui/boxes.h"
#include "core/ui/colors.h"
#include "core/util/text.h"
#include "core/video/font.h"
#include "core/video/sprite_cache.h"
#include "data/records/general.h"
#include "data/records/global_strings.h"
#include "data/records/names.h"
#include "data/saves/save_file.h"
#include "data/state/play_time.h"
#include "menus/screen_frame.h"
#include "menus/screens.h"

namespace quendral {
namespace {

constexpr int last_slot = player_slots - 1;
// The slot boxes are 42 high, which leaves a gap of 2 pixels between them.
constexpr int slot_spacing = 44;
constexpr int idle_style = 15;

struct SlotCard {
    bool used = false;
    std::array<std::string, 4> lines;
    std::array<Sprite, active_slots> heroes;
};

// The cards are read once, before the first frame, and drawn from memory after that. `pose`
// switches between 0 and 1 for the heroes of the selected slot.
struct SlotScreen {
    bool saving = false;
    std::array<SlotCard, player_slots> cards;
    int cursor = 0;  // a slot, or one of the two buttons
    int pose = 0;
};

SlotCard read_card(int slot) {
    const std::optional<SlotPreview> preview = LoadSlotPreview(slot);
    // A slot without a preview gives an unused card with blank lines, which can still be drawn and
    // chosen for saving.
    if (!preview) return {};
    // Without a leader level the line stays blank, but it keeps its row, so the play time and map
    // do not move up.
    const std::optional<int> level = preview->leader_level;
    SlotCard card{
        true,
        {preview->leader_name, level ? globalstring(caption::level) + formatint(*level) : "",
         playtimetext(preview->days, preview->hours, preview->minutes), mapname(preview->map)}};
    for (int place = 0; place < active_slots; ++place) {
        const SlotPreview::Hero& hero = preview->heroes[place];
        if (hero.id < 0) continue;
        const Sprite sprite =
            fetchsprite(SpriteType::Hero, hero.battle_picture, hero.battle_palette);
        // A hero whose sprite came without a palette leaves the place as empty as a missing hero
        // does.
        if (sprite.palette) card.heroes[place] = sprite;
    }
    return card;
}

int button_x(int button) {
    return button == slot_exit ? 270 : 50;
}

void draw_boxes(const SlotScreen& screen) {
    centerbox(button_x(slot_new_game), 10, 80, 12, idle_style, drawpage);
    if (!screen.saving) centerbox(button_x(slot_exit), 10, 80, 12, idle_style, drawpage);
    for (int slot = 0; slot <= last_slot; ++slot) {
        centerbox(160, 40 + slot_spacing * slot, 310, 42, idle_style, drawpage);
    }

    const int style = screen.saving ? 1 : 2;
    // Drawn after the idle boxes and 2 pixels larger around the same center, so the chosen box
    // covers its idle one with an edge of 1 pixel. A negative cursor is a button.
    if (screen.cursor < 0) {
        centerbox(button_x(screen.cursor), 10, 82, 14, style, drawpage);
    } else {
        centerbox(160, 40 + slot_spacing * screen.cursor, 312, 44, style, drawpage);
    }
}

void draw_card(const SlotScreen& screen, int slot, bool blink) {
    const SlotCard& card = screen.cards[slot];
    const bool selected = slot == screen.cursor;
    // For slot 1 the top is 64, just inside a box centered at 84; its four lines stand at 65, 74,
    // 83 and 92.
    const int top = 20 + slot_spacing * slot;
    for (int place = 0; place < active_slots; ++place) {
        // Heroes outside the selected slot stay in pose 0, so movement marks the choice as well.
        drawsprite(card.heroes[place], selected ? screen.pose : 0, 140 + 42 * place, top, drawpage);
    }
    for (int row = 0; row < std::ssize(card.lines); ++row) {
        printoutlined(card.lines[row], 14, top + 1 + 9 * row, rowcolor(selected, blink), drawpage);
    }
}

void draw(const SlotScreen& screen, bool blink) {
    const auto label = [&](int button, const Caption& text) {
        printcentered(globalstring(text), button_x(button), 5,
                      rowcolor(screen.cursor == button, blink), drawpage);
    };
    // The boxes come first, since cards and labels are printed on top of them.
    draw_boxes(screen);
    for (int slot = 0; slot <= last_slot; ++slot) draw_card(screen, slot, blink);
    label(slot_new_game, screen.saving ? caption::save_cancel : caption::new_game);
    if (!screen.saving) label(slot_exit, caption::load_exit);
}

void draw_replace_question(int slot, bool replace, bool blink) {
    const std::string question = globalstring(caption::replace_question);
    const std::string yes = globalstring(caption::replace_yes);
    const std::string no = globalstring(caption::replace_no);
    const int answer_width = larger(textwidth(yes), textwidth(no));
    // Follows the slot: for slot 1 the question is centered at 58, over the upper edge of that
    // slot's box. The question ends at x 200 whatever its length, and the answers start at 216.
    const int y = slot_spacing * slot;
    centerbox(160, y + 14, textwidth(question) + answer_width + 40, 22, alert_style, drawpage);
    printoutlined(question, 200 - textwidth(question), y + 9, uicolors[Ui::Text], drawpage);
    printoutlined(yes, 216, y + 5, rowcolor(replace, blink), drawpage);
    printoutlined(no, 216, y + 14, rowcolor(!replace, blink), drawpage);
}

// Answers whether the question stays open. Cancel answers no, whichever row is chosen.
bool handle_question_keys(bool& replace) {
    if (pressed(Control::Cancel)) {
        playgamesound(Gen::CancelSound);
        // Set here so that ask_to_replace can return `replace` without knowing how the question
        // was closed.
        replace = false;
        return false;
    }
    // With two answers, up and down both mean the other one. The switch comes before the test for
    // Use, so pressing both at once accepts the new answer.
    if (pressed(Control::Up) || pressed(Control::Down)) {
        replace = !replace;
        playgamesound(Gen::CursorSound);
    }
    return !pressed(Control::Use);
}

bool ask_to_replace(const SlotScreen& screen, ScreenFrame& frame) {
    // Starts on no, so a second press of Use by itself does not give up the old save.
    bool replace = false;
    enter_screen();
    // Runs inside the outer screen's key handling, on the same frame object: background, clock
    // rule and frame count carry on. The heroes hold their pose meanwhile, as the outer handler
    // that switches it is waiting.
    run_screen(
        frame, [&] { return handle_question_keys(replace); },
        [&] {
            draw(screen, frame.blink());
            draw_replace_question(screen.cursor, replace, frame.blink());
        });
    return replace;
}

// The left button and the slots form a ring, which the right button joins at the same place.
void move_cursor(SlotScreen& screen) {
    const auto move_to = [&](int place) {
        playgamesound(Gen::CursorSound);
        screen.cursor = place;
    };
    const auto round_ring = [&](int step) {
        // The right button, -2, is first raised to -1, the left one. From either button, Down
        // therefore leads to slot 0 and Up to the last slot.
        move_to(wrapstep(larger(screen.cursor, slot_new_game), slot_new_game, last_slot, step));
    };
    if (pressed(Control::Up)) round_ring(-1);
    if (pressed(Control::Down)) round_ring(1);
    // Left and right choose between the buttons, so they do nothing on a slot, nor when saving,
    // where there is just one button.
    if (screen.saving || screen.cursor >= 0) return;
    if (pressed(Control::Left)) move_to(slot_new_game);
    if (pressed(Control::Right)) move_to(slot_exit);
}

bool accept_slot(const SlotScreen& screen, ScreenFrame& frame) {
    const bool used = screen.cards[screen.cursor].used;
    // The cursor has to be on a slot here. Saving takes an empty slot at once and asks about a
    // used one; loading turns an empty slot down.
    const bool accepted = screen.saving ? !used || ask_to_replace(screen, frame) : used;
    playgamesound(accepted ? Gen::AcceptSound : Gen::CancelSound);
    // Remembered for loading too, so the next save screen opens on the slot chosen last.
    if (accepted) lastslot = screen.cursor;
    return accepted;
}

// The screen's answer, once there is one.
std::optional<int> handle_keys(SlotScreen& screen, ScreenFrame& frame) {
    if (pressed(Control::Cancel)) {
        playgamesound(Gen::CancelSound);
        // Cancel answers like the button that leaves: -1 when saving, -2 when loading.
        return screen.saving ? slot_new_game : slot_exit;
    }
    // The cursor moves before Use is tested, so both in one frame act on the new place.
    move_cursor(screen);
    if (!pressed(Control::Use)) return std::nullopt;
    if (screen.cursor < 0) {
        playgamesound(screen.cursor == slot_exit ? Gen::CancelSound : Gen::AcceptSound);
        return screen.cursor;
    }
    return accept_slot(screen, frame) ? std::optional(screen.cursor) : std::nullopt;
}

// The play-time clock runs while saving, not while loading.
int run(SlotScreen& screen, bool at_start_up) {
    ScreenFrame frame({.time = screen.saving ? PlayTime::Runs : PlayTime::Stands,
                       .fade = at_start_up ? FadeIn::AfterSecond : FadeIn::Never});
    if (at_start_up) {
        // At start-up the screen lies over a blank page, and it opens without the accept sound.
        clearpage(frame.background());
        setkeys();
    } else {
        enter_screen();
    }
    std::optional<int> answer;
    run_screen(
        frame,
        [&] {
            // Switched on odd frames, so a pose lasts for two: pose 1 in frames 1 and 2, pose 0 in
            // 3 and 4.
            if (frame.blink()) screen.pose = 1 - screen.pose;
            answer = handle_keys(screen, frame);
            return !answer;
        },
        [&] { draw(screen, frame.blink()); });
    // run_screen returns just when the key handler has set an answer, so there is one to read.
    return *answer;
}

}  // namespace

int slot_screen(SlotMode mode) {
    SlotScreen screen{.saving = mode == SlotMode::Save};
    for (int slot = 0; slot <= last_slot; ++slot) screen.cards[slot] = read_card(slot);
    // Saving starts on the slot chosen last, or on the cancel button if there is none in range.
    // Loading starts on slot 0.
    if (screen.saving) screen.cursor = inrange(lastslot, 0, last_slot) ? lastslot : slot_new_game;

    // With nothing to load, the answer is a new game and no screen opens.
    const bool has_choice = screen.saving || std::ranges::any_of(screen.cards, &SlotCard::used);
    const int answer = has_choice ? run(screen, mode == SlotMode::LoadAtStartUp) : slot_new_game;
    clear_use_and_cancel();
    return answer;
}

int save_screen(const PlayState& play) {
    const int slot = slot_screen(SlotMode::Save);
    // Both button values are negative, so a cancelled screen ends here before anything is written.
    // A save that fails gives the same answer.
    return slot >= 0 && SaveGameSlot(slot, {play.curmap, play.battlecountdown}) ? slot : none;
}

}  // namespace quendral
