// Commands on who is in the party, and the screens that show its heroes.
#include <array>

#include "core/util/log.h"
#include "data/host.h"
#include "data/records/global_strings.h"
#include "menus/screens.h"
#include "script/commands/checks.h"
#include "script/commands/themes.h"

namespace quendral {
namespace {

void add_hero(int hero) {
    // The search takes in this slot, so slots 0..37 can receive a hero.
    constexpr int last_joinable_slot = 37;
    if (!is_record(hero, Gen::LastHero)) return;
    const int slot = partyfindempty(0, last_joinable_slot);
    // With no free slot the party stays as it was, and only the log tells of it.
    if (slot == none) return logdebug("add hero: no room in the party for hero {}", hero);
    partyaddhero(hero, slot);
    // Takes no hero or slot, so it has to wait until the new hero is in the party.
    load_party_sprites();
}

void delete_hero(int hero) {
    constexpr int last_hero = 59;
    // A number out of range is moved to the nearest hero and not refused: 75 counts as 59 and -3
    // as 0.
    partyremovehero(clampint(hero, 0, last_hero));
}

void rename_hero_by_slot(int slot) {
    // The slot is checked first because occupied would otherwise be asked about a slot that may
    // not exist. An empty slot has no hero to rename and is passed over.
    if (check_hero_slot(slot, "rename hero by slot") && occupied(slot)) renamehero(slot);
}

// Shared by the status, spells and equip menus, which differ only in the function they pass. Slots
// past the active party and empty slots open nothing.
void open_hero_screen(void (*screen)(int), int slot) {
    if (inrange(slot, 0, last_active_slot) && occupied(slot)) screen(slot);
}

constexpr std::array party_ids{
    Command::PartyLeader, Command::RankOfHero,     Command::HeroAtRank,
    Command::HeroInSlot,  Command::FindHero,       Command::RoomInActiveParty,
    Command::AddHero,     Command::DeleteHero,     Command::SwapOutHero,
    Command::SwapInHero,  Command::SwapByPosition, Command::LockHero,
    Command::UnlockHero,  Command::PickHero,       Command::RenameHeroBySlot,
    Command::StatusMenu,  Command::SpellsMenu,     Command::EquipMenu,
    Command::OrderMenu,   Command::TeamMenu};

void run_party_command(PlayState&, Command id, Arguments args) {
    using enum Command;
    switch (id) {
        // A negative answer for an empty party becomes 0 here, whereas HeroAtRank passes the
        // answer on unchanged.
        case PartyLeader: cmdresult = larger(hero_at_rank(0), 0); break;
        case RankOfHero: cmdresult = rank_of_hero(args[0]); break;
        case HeroAtRank: cmdresult = hero_at_rank(args[0]); break;
        // The test guards the index into party. A slot that isn't one answers none.
        case HeroInSlot: cmdresult = is_party_slot(args[0]) ? party[args[0]] : none; break;
        case FindHero: cmdresult = partyfind(args[0]); break;
        // Counts the free places in the active party only; room in the other slots doesn't show
        // here.
        case RoomInActiveParty: cmdresult = active_slots - partyactivecount(); break;
        case AddHero: add_hero(args[0]); break;
        case DeleteHero: delete_hero(args[0]); break;
        case SwapOutHero: partyswapout(args[0]); break;
        case SwapInHero: partyswapin(args[0]); break;
        // Both slots are clamped and not tested, so a number out of range still leads to a swap.
        case SwapByPosition: partyswap(clamp_party_slot(args[0]), clamp_party_slot(args[1])); break;
        case LockHero: partylockhero(args[0], true); break;
        case UnlockHero: partylockhero(args[0], false); break;
        case PickHero: cmdresult = choose_hero(globalstring(caption::which_hero), true); break;
        case RenameHeroBySlot: rename_hero_by_slot(args[0]); break;
        case StatusMenu: open_hero_screen(status_screen, args[0]); break;
        case SpellsMenu: open_hero_screen(spell_screen, args[0]); break;
        case EquipMenu: open_hero_screen(equip_screen, args[0]); break;
        case OrderMenu: team_screen(false); break;
        case TeamMenu: team_screen(true); break;
        default: break;
    }
}

}  // namespace

const Theme party_commands{run_party_command, party_ids};

}  // namespace quendral
