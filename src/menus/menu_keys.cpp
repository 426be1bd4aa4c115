/*
 * Applies one frame of key presses to the topmost menu and answers the text box to show, or none.
 * A chosen item goes through use_item: carry_out does what its type asks and reports an Outcome,
 * and only then are tags, closing, party changes and a follow-up menu dealt with. Keeping these
 * apart matters because carrying out an item can itself remove menus, so later steps find the menu
 * by its handle, not by its place on the stack.
 */
#include "menus/menu_keys.h"

#include "core/audio/music.h"
#include "core/input/controls.h"
#include "core/input/keyboard.h"
#include "data/records/general.h"
#include "data/records/global_strings.h"
#include "data/state/auto_tags.h"
#include "data/state/current_map.h"
#include "data/state/party.h"
#include "data/state/tags.h"
#include "menus/menu_stack.h"
#include "menus/screens.h"
#include "script/start.h"
#include "world/minimap.h"
#include "world/quit_prompt.h"
#include "world/song.h"

namespace quendral {
namespace {

// What is left to do once an item has done its own work.
struct Outcome {
    bool activated = true;  // its tag actions and its close rule apply
    bool party_changed = false;
    int text_box = none;
    int next_menu = none;
};

bool menu_cursor_keys(MenuView& view) {
    // Without items the view is left alone and no sound is played.
    const bool has_items = view.last >= view.first;
    return has_items && stepmenuview(view, pressed(Control::Up), pressed(Control::Down));
}

void refresh_party_tags() {
    setautotags();
    refresh_npc_visibility();
}

// So that the map does not act on the press too.
void swallow(Control press) {
    control[press] = 0;
    setkeys();
}

void cancel_top_menu() {
    swallow(Control::Cancel);
    remove_menu(menutop());
    playgamesound(Gen::CancelSound);
    partydead = partywiped();
    refresh_party_tags();
}

Outcome open_items() {
    const int box = item_screen();
    // Leaving without a text box counts as an ordinary use of the item. With one, the menu is
    // closed here, and the item's tag actions and close rule are skipped.
    if (box <= 0) return {};
    remove_menu(menutop());
    return {.activated = false, .text_box = box};
}

// Answers whether a hero was chosen.
bool open_for_hero(const Caption& question, void (*screen)(int slot)) {
    const int slot = choose_hero(globalstring(question), false);
    // A cancelled choice is negative, and the screen is then not opened.
    if (slot >= 0) screen(slot);
    return slot >= 0;
}

Outcome open_team(bool with_reserve) {
    team_screen(with_reserve);
    return {.party_changed = true};
}

Outcome open_load() {
    const int slot = slot_screen(SlotMode::Load);
    if (slot < 0) return {};
    // Only notes the slot to load. All menus are closed, so the item's own close rule must not run
    // after this.
    wantload = slot;
    close_all_menus();
    return {.activated = false};
}

Outcome open_screen(const PlayState& play, SpecialScreen screen) {
    switch (screen) {
        case SpecialScreen::Items: return open_items();
        case SpecialScreen::Spells: open_for_hero(caption::whose_spells, spell_screen); break;
        case SpecialScreen::Status:
            // Cancelling the choice of a hero changes nothing, so the party tags are then not
            // refreshed.
            return {.party_changed = open_for_hero(caption::whose_status, status_screen)};
        case SpecialScreen::Equip:
            return {.party_changed = open_for_hero(caption::equip_whom, equip_screen)};
        case SpecialScreen::Order: return open_team(false);
        case SpecialScreen::Team: return open_team(true);
        case SpecialScreen::OrderOrTeam:
            return open_team(gameoption(GameOption::TeamInsteadOfOrder));
        case SpecialScreen::MapIfAllowed:
        case SpecialScreen::Map: show_minimap(); break;
        case SpecialScreen::SaveIfAllowed:
        case SpecialScreen::Save: save_screen(play); break;
        case SpecialScreen::Load: return open_load();
        case SpecialScreen::Quit:
            playgamesound(Gen::AcceptSound);
            quit_prompt();
            break;
        // Left and right do the work, in handle_menu_keys; Use on this item has no effect.
        case SpecialScreen::Volume: return {.activated = false};
    }
    return {};
}

// Under a menu that lets scripts run, the item is still there for the script to ask about.
void start_item_script(const MenuEntry& item) {
    if (top_menu_allows_gameplay()) {
        trigger_script(item.subtype, "menuitem", {item.handle});
    } else {
        trigger_script(item.subtype, "menuitem", {item.extra[0], item.extra[1], item.extra[2]});
    }
}

Outcome carry_out(const PlayState& play, const MenuEntry& item) {
    switch (item.type) {
        case MenuItemType::Caption: return {.activated = !item.is_disabled_caption()};
        case MenuItemType::Screen:
            return open_screen(play, static_cast<SpecialScreen>(item.subtype));
        case MenuItemType::Menu:
            // The new menu is only reported here. use_item pushes it after this menu has had the
            // chance to close.
            menustate.back().active = false;
            return {.next_menu = item.subtype};
        case MenuItemType::TextBox: return {.text_box = item.subtype};
        case MenuItemType::Script: start_item_script(item); break;
    }
    return {};
}

void activate(const MenuEntry& item, int menu_handle) {
    changetag(item.set_tag);
    // Read after changetag, so if both name the same tag, the toggle starts from the value just
    // set.
    settag(item.toggle_tag, !tag.has(item.toggle_tag));
    if (!item.flags.has(MenuItemFlag::CloseWhenSelected)) return;
    remove_menu(menu_slot_by_handle(menu_handle));
    swallow(Control::Use);
}

// Answers the text box to show.
int use_item(const PlayState& play, const MenuEntry& item) {
    // Taken first, since the top of the stack may be another menu once the item has been carried
    // out.
    const int menu_handle = menustack.back().handle;
    const Outcome outcome = carry_out(play, item);
    if (outcome.activated) activate(item, menu_handle);
    if (outcome.party_changed) refresh_party_tags();
    // Comes last, so that the new menu ends up on top and takes the next keys.
    if (outcome.next_menu >= 0) push_menu(outcome.next_menu);
    return outcome.text_box;
}

void step_volume(int step) {
    musicvol = clampint(musicvol + step, 0, max_music_volume);
    setmusicvolume(musicvol);
}

}  // namespace

int handle_menu_keys(PlayState& play) {
    if (menustack.empty() || menustack.back().flags.has(MenuFlag::IgnoreKeys)) return none;
    const MenuDef& menu = menustack.back();
    MenuView& view = menustate.back();

    // Moving comes first, and `view` is a reference, so Use in the same frame acts on the item
    // just reached.
    if (menu_cursor_keys(view)) playgamesound(Gen::CursorSound);
    if (pressed(Control::Cancel) && !menu.flags.has(MenuFlag::NoCancel)) {
        cancel_top_menu();
        return none;
    }
    // An empty menu has a cursor of -1 and stops here, though it could still be cancelled above.
    if (!inrange(view.cursor, 0, menu_slots - 1)) return none;
    const MenuEntry item = menu.items[view.cursor];  // a copy: using it may close the menu
    if (!item.exists || item.disabled) return none;

    if (item.opens(SpecialScreen::Volume)) {
        if (pressed(Control::Left)) step_volume(-1);
        if (pressed(Control::Right)) step_volume(1);
    }
    // On the volume item the volume changes first, and a Use in the same frame is still handled.
    return pressed(Control::Use) ? use_item(play, item) : none;
}

}  // namespace quendral
