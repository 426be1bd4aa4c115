/*
 * Runs one battle from its opening fade to its closing one. A single BattleState is passed through
 * everything: battle_tick advances it and draws a frame, fight repeats that until an ending is
 * named, and leave_battle carries the heroes' HP and MP back. Within a tick the attack plays
 * first, then sprites move, turns advance and choices are taken, and only then is the result
 * drawn.
 */
#include "battle/battle.h"

#include <optional>

#include "battle/anim_commands.h"
#include "battle/attack_player.h"
#include "battle/attack_start.h"
#include "battle/captions.h"
#include "battle/draw_hud.h"
#include "battle/draw_sprites.h"
#include "battle/enemy_choice.h"
#include "battle/headcount.h"
#include "battle/hero_menus.h"
#include "battle/pictures.h"
#include "battle/running_away.h"
#include "battle/setup.h"
#include "battle/sprite_motion.h"
#include "battle/target_cursor.h"
#include "battle/turns.h"
#include "battle/victory.h"
#include "core/audio/music.h"
#include "core/input/keyboard.h"
#include "core/input/timing.h"
#include "core/ui/boxes.h"
#include "core/ui/colors.h"
#include "core/ui/fatal.h"
#include "core/util/text.h"
#include "core/util/word_stack.h"
#include "core/video/draw.h"
#include "core/video/pages.h"
#include "core/video/palette.h"
#include "data/records/general.h"
#include "menus/screen_frame.h"
#include "world/song.h"
#include "world/timers.h"

namespace quendral {

namespace {

enum class Ending { Won, Defeat, RanAway, Timer };

void enter_battle(int formation, BattleState& battle) {
    lastformation = formation;
    // Taken before any animation is built. The list's bottom is found by this mark, and
    // leave_battle checks the stack against it.
    bstackmark = getstackused();
    set_battle_caption("", 0, 0);
    fadeout(240, 240, 240);
    resetscreenpages();
    mark_usable_items(battle);
    clearpermanentpages();
    prepare_battle(formation, battle);
    copypage(backdrop_page, drawpage);
    setkeys();
}

void begin_tick(BattleState& battle) {
    begin_frame();
    battle.blink = !battle.blink;
    battle.spawns_this_tick = 0;
}

void animate_backdrop(BattleState& battle) {
    constexpr int first_animating_version = 6;
    const Formation& formation = battle.formation;
    const int backdrops = gen[Gen::BackdropCount];
    if (gen[Gen::FormatVersion] < first_animating_version) return;
    if (formation.extra_backdrops <= 0 || backdrops <= 0) return;
    battle.backdrop_delay = wrapstep(battle.backdrop_delay, 0, formation.backdrop_delay, 1);
    // The picture moves on only when the delay has wrapped round to 0.
    if (battle.backdrop_delay != 0) return;
    battle.backdrop = wrapstep(battle.backdrop, formation.backdrop,
                               formation.backdrop + formation.extra_backdrops, 1);
    // The run may go past the last backdrop and then continues from the first: with 5 backdrops,
    // number 6 shows number 1.
    load_battle_backdrop(battle.backdrop % backdrops);
}

void handle_debug_keys(BattleState& battle) {
    if (gameoption(GameOption::NoDebugKeys)) return;
    if (keypressed(Key::F4)) battle.escape_counter = escape_ticks + 1;
    if (keypressed(Key::F5)) battle.spoils.experience = 1'000'000;
    if (keypressed(Key::F11)) battle.debug_overlay = !battle.debug_overlay;
    if (keypressed(Key::Backquote)) legacybattledraw = !legacybattledraw;
}

// Draws straight on the visible page and blocks until a key comes, so the battle stands still in
// the middle of its tick.
void pause_battle(const BattleState& battle) {
    fillrectcheckered(0, 0, page_width, page_height, uicolors[Ui::BoxFill], viewpage);
    printcentered(battle.texts.pause, 160, 95, uicolors[Ui::Text], viewpage);
    presentpage(viewpage);
    getkey();
}

void advance_attack(BattleState& battle) {
    const CurrentAttack& attack = battle.attack;
    if (!battle.fighting()) return;
    if (attack.under_way() && !attack.built) start_attack(battle);
    // Asked again because start_attack may have dropped the attack. If not, its first commands
    // play in this same tick. While an escape is being counted, playing is held up but preparing
    // is not.
    if (attack.under_way() && battle.escape_counter == 0) play_attack(battle);
}

// A menu that closes hands over to the one beneath it, or to the targeting, within the tick.
void take_choices(BattleState& battle) {
    if (!battle.fighting()) return;
    if (battle.ready_enemy != none) choose_enemy_attack(battle);
    if (battle.choosing_hero != none && battle.targeting == Targeting::Off) {
        // The command menu comes last so that a closing submenu reaches it at once. A submenu that
        // it opens waits for the next tick.
        if (battle.menu_mode == MenuMode::Items) battle_item_menu(battle);
        if (battle.menu_mode == MenuMode::Spells) battle_spell_menu(battle);
        if (battle.menu_mode == MenuMode::Commands) battle_command_menu(battle);
    }
    if (battle.choosing_hero != none && battle.targeting != Targeting::Off) {
        target_cursor_tick(battle);
    }
}

bool victory_is_due(const BattleState& battle) {
    return battle.outcome == Outcome::Victory && battle.fighting() &&
           count_dying_enemies(battle) == 0;
}

// Everything up to showing the frame.
std::optional<Ending> battle_tick(BattleState& battle) {
    begin_tick(battle);
    animate_backdrop(battle);
    handle_debug_keys(battle);
    if ((readkey(Key::Pause) & keybits::fresh) != 0) pause_battle(battle);
    check_run_away(battle);
    // Ends the battle before anything else is advanced or drawn, so an attack under way stays
    // unfinished.
    if (advance_escape(battle)) return Ending::RanAway;

    advance_attack(battle);
    // After the attack, so that a move begun in this tick can already take its first step.
    move_sprites(battle);
    advance_attack_queue(battle);
    advance_hero_turn(battle);
    advance_enemy_turn(battle);
    take_choices(battle);

    draw_battle_sprites(battle);
    draw_battle_hud(battle);
    victory_display(battle);
    if (battle.debug_overlay) battle_debug_overlay(battle);
    // Set up after victory_display has run, so the first display of the victory comes with the
    // next tick.
    if (victory_is_due(battle)) victory_setup(battle);
    if (battle.victory.step == VictoryStep::Leave) return Ending::Won;
    if (battle.outcome == Outcome::Defeat) return Ending::Defeat;
    draw_run_refusal(battle);
    // Reached only when nothing else has ended the battle, so a victory or defeat in the same tick
    // goes before the timer.
    if (tick_battle_timers()) return Ending::Timer;
    draw_battle_timer();
    return std::nullopt;
}

void fade_in(const BattleState& battle) {
    if (battle.formation.song >= 0) fademusic(musicvol);
    fadein();
    setkeys();
}

Ending fight(BattleState& battle) {
    for (bool first = true;; first = false) {
        if (const std::optional<Ending> ending = battle_tick(battle)) return *ending;
        flippagesover(backdrop_page);
        // The first frame is already on the screen page by now, so the fade reveals a finished
        // picture.
        if (first) fade_in(battle);
        dowait();
    }
}

// HP and MP are all that is copied back; other stats changed in battle do not reach the heroes
// through here.
void store_battle_hp_mp(const BattleState& battle) {
    for (int slot : hero_slots) {
        if (!occupied(slot)) continue;
        for (Stat stat : {Stat::HP, Stat::MP}) {
            herostat[slot].current[stat] = battle.stats(slot).current[stat];
        }
    }
}

void leave_battle(const BattleState& battle, bool fatal) {
    store_battle_hp_mp(battle);
    drop_anim_list();
    // Only what lies above the mark was dropped, so a lower level means that words from before the
    // battle were popped.
    if (getstackused() < bstackmark) {
        showfatal("bstack underflow" + formatint(getstackused()) + formatint(bstackmark));
    }
    const int song = battle.formation.song;
    const bool music_changed = song >= none && song != battle.previous_song;
    // The music fades when the battle brought its own song, or when a victory song is set and the
    // party survived.
    if (music_changed || (gen[Gen::VictorySong] > 0 && !fatal)) fademusic(0);
    fadeout(0, 0, 0);
    clearpermanentpages();
}

}  // namespace

bool run_battle(int formation, bool& fatal) {
    BattleState battle;
    enter_battle(formation, battle);
    const Ending ending = fight(battle);
    // Settled before leave_battle, which reads it for the music. A win or an escape leaves the
    // caller's value as it was.
    if (ending == Ending::Defeat) fatal = true;
    if (ending == Ending::Timer) fatal = false;
    leave_battle(battle, fatal);
    // True for a win or a timer's end, false after running away or when fatal is set.
    return ending != Ending::RanAway && !fatal;
}

}  // namespace quendral
