// The team screen: the marching order and, in team mode, who is active and who in reserve.
#include <optional>
#include <utility>
#include <vector>

#include "core/input/controls.h"
#include "core/ui/boxes.h"
#include "core/ui/colors.h"
#include "core/video/draw.h"
#include "core/video/font.h"
#include "data/records/general.h"
#include "data/records/global_strings.h"
#include "data/state/party.h"
#include "menus/hero_row.h"
#include "menus/screen_frame.h"
#include "menus/screens.h"

namespace quendral {
namespace {

constexpr int list_rows = 8;
constexpr int least_list_width = 7 * char_width;
// One before the first list entry, so the active row and the list form a single range for the
// vertical cursor.
constexpr int active_row = -1;

struct ReserveEntry {
    int slot = none;
    std::string text;
};

// An entry of the list, or a slot of the active row above it.
struct Place {
    int entry = active_row;
    // Kept while the cursor is in the list, so returning to the active row lands on the same slot.
    // It means nothing for a list entry.
    int column = 0;

    bool active() const { return entry == active_row; }
};

// `cursor` and `picked` refer to entries of `list`, not to party slots. slot_at turns either kind
// of place into the slot to exchange.
struct TeamScreen {
    bool with_reserve = false;
    std::vector<ReserveEntry> list;  // ends with the entry that removes a hero
    int width = 0;
    int top = 0;
    Place cursor;
    std::optional<Place> picked;

    // Valid only after build_list, which puts this entry last.
    int remove_entry() const { return static_cast<int>(list.size()) - 1; }
    int slot_at(Place place) const {
        return place.active() ? place.column : list[place.entry].slot;
    }
};

// Collects the reserve heroes who may be moved; empty slots and locked heroes get no entry. The
// box grows with the widest name but never gets narrower than `least_list_width`.
void build_list(TeamScreen& screen) {
    screen.list.clear();
    screen.width = least_list_width;
    for (int slot = active_slots; slot < party_slots; ++slot) {
        if (!occupied(slot) || partylock[slot]) continue;
        screen.list.push_back({slot, heroname[slot]});
        screen.width = larger(screen.width, textwidth(heroname[slot]));
    }
    // The last entry stands for an empty reserve slot, so removing a hero is an ordinary exchange
    // with that slot. When the reserve is full the slot is `none`, which may_exchange refuses.
    screen.list.push_back(
        {partyfindempty(active_slots, last_party_slot), globalstring(caption::to_reserve)});
}

// A locked hero stays active, and so does the last one. A full reserve has no room to remove to.
bool may_exchange(const TeamScreen& screen, Place a, Place b) {
    if (screen.slot_at(a) == none || screen.slot_at(b) == none) return false;
    // Two places on the same side only change the order, so locks and the number of active heroes
    // don't matter.
    if (a.active() == b.active()) return true;
    // From here on `a` is the active place and `b` the list entry, whichever was picked first.
    if (b.active()) std::swap(a, b);
    // Exchanging with a listed hero puts someone in the slot, so only the remove entry needs a
    // second active hero.
    return !partylock[a.column] && (b.entry != screen.remove_entry() || partyactivecount() > 1);
}

// The first press picks a place and the second exchanges it with the one under the cursor. If the
// exchange isn't allowed, the pick stays and the player can choose another place.
void choose_place(TeamScreen& screen) {
    playgamesound(Gen::AcceptSound);
    if (!screen.picked) {
        screen.picked = screen.cursor;
    } else if (may_exchange(screen, screen.cursor, *screen.picked)) {
        partyswap(screen.slot_at(screen.cursor), screen.slot_at(*screen.picked));
        screen.picked.reset();
        // The exchange changes who is in reserve and which slot is empty, so the old entries no
        // longer match the party.
        build_list(screen);
    }
}

void step_entry(TeamScreen& screen, int direction) {
    if (!screen.with_reserve) return;
    playgamesound(Gen::CursorSound);
    int& entry = screen.cursor.entry;
    // Wraps through the active row: up from it goes to the remove entry, and down from the remove
    // entry comes back.
    entry = wrapstep(entry, active_row, screen.remove_entry(), direction);
    // Scrolls just far enough to keep the cursor among the eight visible rows. With top 0, moving
    // to entry 8 makes top 1. On the active row the entry is -1, and `larger` makes the upper
    // limit 0, so the list returns to its start.
    screen.top = clampint(screen.top, entry - (list_rows - 1), larger(entry, 0));
}

void step_column(TeamScreen& screen, int direction) {
    if (!screen.cursor.active()) return;
    playgamesound(Gen::CursorSound);
    screen.cursor.column = wrapstep(screen.cursor.column, 0, last_active_slot, direction);
}

// Answers whether the screen stays open.
bool handle_keys(TeamScreen& screen) {
    // With a hero picked, Cancel only drops the pick; it takes a press without a pick to close the
    // screen.
    if (pressed(Control::Cancel)) {
        playgamesound(Gen::CancelSound);
        if (!screen.picked) return false;
        screen.picked.reset();
    }
    if (pressed(Control::Up)) step_entry(screen, -1);
    if (pressed(Control::Down)) step_entry(screen, 1);
    if (pressed(Control::Left)) step_column(screen, -1);
    if (pressed(Control::Right)) step_column(screen, 1);
    if (pressed(Control::Use)) choose_place(screen);
    return true;
}

void draw_active_row(const TeamScreen& screen, bool blink) {
    centerbox(160, 66, 130, 38, 1, drawpage);
    for (int slot = 0; slot < active_slots; ++slot) {
        const int x = 105 + 30 * slot;
        const bool picked =
            screen.picked && screen.picked->active() && screen.picked->column == slot;
        // A picked slot gets its square even when it is empty, so the player can see the pick. The
        // hero on a picked slot is drawn 6 pixels higher.
        if (picked || occupied(slot)) fillrect(x, 60, 20, 20, uicolors[Ui::BoxFill], drawpage);
        draw_active_hero(slot, x, picked ? 54 : 60);
    }
    if (!screen.cursor.active()) return;
    printoutlined(glyph::wedge_down, 111 + 30 * screen.cursor.column, 52,
                  blinkcolor(Ui::Selected, blink), drawpage);
}

// The order of the tests decides the colour. While an active slot is picked, entries that can't be
// exchanged with it stand out first; then comes the entry that is itself picked, then the ordinary
// cursor colours.
int entry_color(const TeamScreen& screen, int entry, bool blink) {
    const bool at_cursor = entry == screen.cursor.entry;
    const std::optional<Place>& picked = screen.picked;
    if (picked && picked->active() && !may_exchange(screen, *picked, {entry})) {
        return uicolors[at_cursor && blink ? Ui::HighlightBlink : Ui::ReadyMeter];
    }
    if (picked && picked->entry == entry) {
        return blinkcolor(Ui::SelectedDisabled, at_cursor && blink);
    }
    return rowcolor(at_cursor, blink);
}

void draw_list(const TeamScreen& screen, bool blink) {
    const int rows = smaller(screen.remove_entry() + 1, list_rows);
    // The centre moves down as the box grows, which holds its top at y 95: three rows give centre
    // 115 and height 40.
    centerbox(160, 100 + 5 * rows, screen.width + 16, 10 * rows + 10, 1, drawpage);
    const int last = smaller(screen.top + list_rows - 1, screen.remove_entry());
    for (int entry = screen.top; entry <= last; ++entry) {
        printcentered(screen.list[entry].text, 160, 100 + 10 * (entry - screen.top),
                      entry_color(screen, entry, blink), drawpage);
    }
}

// Draws nothing for an empty slot or a hero without a name, as the box would have no text.
void draw_name(int slot) {
    const std::string& name = heroname[slot];
    if (!occupied(slot) || name.empty()) return;
    centerbox(160, 44, textwidth(name) + 16, 14, 1, drawpage);
    printcentered(name, 160, 39, uicolors[Ui::Text], drawpage);
}

void draw(const TeamScreen& screen, bool blink) {
    draw_active_row(screen, blink);
    if (screen.with_reserve) draw_list(screen, blink);
    if (screen.cursor.active()) draw_name(screen.cursor.column);
}

}  // namespace

void team_screen(bool with_reserve) {
    ScreenFrame frame;
    TeamScreen screen{.with_reserve = with_reserve};
    // Needed before the first frame, since the list drawing and the cursor's range depend on the
    // remove entry being there.
    build_list(screen);
    enter_screen();
    run_screen(
        frame, [&] { return handle_keys(screen); }, [&] { draw(screen, frame.blink()); });
    clear_use_and_cancel();
}

}  // namespace quendral
