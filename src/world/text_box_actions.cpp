// What happens when a text box is dismissed.
#include "core/input/controls.h"
#include "core/input/keyboard.h"
#include "core/video/pages.h"
#include "data/host.h"
#include "data/records/general.h"
#include "data/state/auto_tags.h"
#include "data/state/current_map.h"
#include "data/state/inventory.h"
#include "data/state/party.h"
#include "data/state/shown_box.h"
#include "data/state/tags.h"
#include "menus/screens.h"
#include "script/start.h"
#include "world/camera.h"
#include "world/doors.h"
#include "world/encounters.h"
#include "world/npc_use.h"
#include "world/prepare_map.h"
#include "world/text_box.h"

namespace quendral {
namespace {

bool applies(const BoxAction& action) {
    return tagcondition(action.condition, false);
}

// The item, hero or shop that a signed value names.
int named(int value) {
    // Values count from 1, so 3 and -3 both name record 2. A 0 would give -1, which is why callers
    // test the value first.
    return magnitude(value) - 1;
}

void close_own_backdrop() {
    if (shownbox.look.backdrop >= 0) close_box_backdrop();
}

void apply_choice() {
    if (!shownbox.flags.has(BoxFlag::Choice)) return;
    playgamesound(Gen::AcceptSound);
    // Set before the box's actions run, so their conditions can depend on the answer.
    changetag(shownbox.choice_tags[boxcursor]);
}

void fight(PlayState& play, int formation) {
    fight_battle(play, formation);
    reset_encounter_countdown(play);
    needf = 1;
}

void give_or_take_item(int value) {
    if (value > 0) additem(named(value), 1);
    if (value < 0) removeitem(named(value), 1);
}

void offer_inn(int price) {
    const TempPage background;
    copypage(viewpage, background.page());
    if (!inn_screen(price, background.page())) return;
    fade_to_night();
    restoreparty();
}

void shop_or_rest(PlayState& play, int value) {
    if (value > 0) {
        shop_screen(play, named(value));
        load_npc_graphics();
    } else if (value < 0) {
        offer_inn(-value);
    } else {
        // 0 is rest without an inn: no price, no screen and no fade.
        restoreparty();
    }
}

void apply_box_hero_changes(const BoxActions& actions) {
    const int joining = actions.hero.value;
    // A full party yields `none`, and the hero then does not join.
    if (const int slot = partyfindempty(0, last_party_slot); joining > 0 && slot != none) {
        partyaddhero(named(joining), slot);
    }
    if (joining < 0) partyremovehero(named(joining));
    load_party_sprites();
    if (actions.hero_swap > 0) partyswapin(named(actions.hero_swap));
    if (actions.hero_swap < 0) partyswapout(named(actions.hero_swap));
    if (actions.hero_lock != 0) partylockhero(named(actions.hero_lock), actions.hero_lock < 0);
}

void take_door(PlayState& play, int door) {
    use_requested_door(play, door);
    update_camera();
}

// Games rely on this order: each action sees the tags and the party that the earlier ones left.
void run_box_actions(PlayState& play) {
    // A reference into `shownbox`, so no action may replace the box while others are still to run.
    // Each condition is tested when its turn comes, and money given here can already be spent in
    // the shop below.
    const BoxActions& actions = shownbox.actions;
    if (applies(actions.money)) changegold(actions.money.value);
    if (applies(actions.battle)) fight(play, actions.battle.value);
    if (applies(actions.item)) give_or_take_item(actions.item.value);
    if (applies(actions.shop)) shop_or_rest(play, actions.shop.value);
    if (applies(actions.hero)) apply_box_hero_changes(actions);
    if (applies(actions.door)) take_door(play, actions.door.value);
}

// Answers whether another box has taken this one's place.
bool go_on_to_next(PlayState& play) {
    // A copy, because `prepare_text_box` can put another record into `shownbox`.
    const BoxAction next = shownbox.actions.next;
    if (!applies(next)) return false;
    // 0 and up is a box, below 0 a script: -7 starts script 7. When an instead rule starts a
    // script, the answer is false and this box closes.
    if (next.value >= 0) return prepare_text_box(play, next.value) == BoxStart::Shown;
    trigger_script(-next.value, "textbox");
    return false;
}

void close_box() {
    // Before the NPCs are refreshed, so that their visibility can follow what the actions have
    // changed.
    setautotags();
    load_party_sprites();
    refresh_npc_visibility();
    end_talk();
    close_own_backdrop();
    // Only after the backdrop is closed, since that step reads the look.
    shownbox.look = {};
    boxshown = box_closed;
    setkeys();
    clearcontrols();
}

}  // namespace

// Undoes the box's own backdrop first, applies the choice, then runs the actions, and only
// afterwards looks for a next box. `close_box` is skipped when another box has come up, as it
// would close that one.
void advance_text_box(PlayState& play) {
    close_own_backdrop();
    apply_choice();
    if (shownbox.flags.has(BoxFlag::RestoreMusic)) play_map_music(play, true);
    run_box_actions(play);
    if (!go_on_to_next(play)) close_box();
}

}  // namespace quendral
