// The working state of one play, from the title screen to the end of the game.
#pragma once

#include <array>
#include <string>

#include "core/util/numbers.h"
#include "data/records/door.h"

namespace quendral {

// Why an NPC is being used.
enum class UseCause { Key, Touch, Script };

struct PlayState {
    bool gamegiven = false;  // the game was not picked in the browser

    int curmap = 0;
    int leftmap = none;  // the map whose state the next prepare_map keeps
    Doors mapdoors;
    DoorLinks maplinks;

    int battlecountdown = 0;
    std::array<int, 255> battlerate{};  // of each formation set
    int battleresult = 0;

    // What the next prepare_map is to know.
    bool battledone = false;
    bool keepvehicle = false;
    bool keeptrail = false;
    int savedsong = none;

    bool firststep = false;  // the leader has yet to arrive on the first tile

    std::string maptitle;
    int titleticks = 0;
    bool harmflash = false;  // a harm tile hurt a hero this tick
    std::string speedtext;   // the line at the bottom left, for scripts and debug keys

    int debugmode = 0;  // the script debugger's
    bool showtags = false;
    bool nowalls = false;
    bool shownpcnums = false;
};

// Frames until the screen fades in; 0 when no fade is pending.
inline int needf = 0;

// Exit comes from the load menu, and also ends a game that skips its title screen.
enum class Leave { No, GameOver, Exit };
inline Leave leavegame = Leave::No;
inline bool partydead = false;

// What scripts and menus ask of the map loop; anything below 0 asks for nothing.
inline int wantbox = none;  // box 0 cannot be asked for
inline int wantdoor = none;
inline int wantbattle = none;
inline int wantusenpc = none;
inline int wantload = none;
inline bool wantteleport = false;

}  // namespace quendral
