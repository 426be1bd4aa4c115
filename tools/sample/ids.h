// The numbers of the sample game's records. The enums are plain, as records hold plain ints.
#pragma once

namespace quendral::sample {

namespace place {
enum : int { Village, Inn, Store, Field, Cave };
}

// Heroes, enemies and weapons have battle pictures of the same number.
namespace hero {
enum : int { Wren, Odo };
}
namespace enemy {
enum : int { Slime, Toadstool, Wasp, Bat, Wisp, Crab, Moth };
}
namespace item {
enum : int { Knife, Sword, Staff, Vest, Charm, Tonic, Dew, Oar };
}

namespace attack {
enum : int {
    Slash,
    Whack,
    Mend,
    Flare,
    Frost,
    Tonic,
    Dew,
    Tackle,
    Sting,
    Spores,
    Bubbles,
    Hex,
    Gale
};
}
namespace element {
enum : int { Fire, Ice };
}
namespace formation {
enum : int { Slimes, Toadstool, Wasps, Bats, Wisps, Crab, Moth };
}
namespace encounters {
enum : int { Field, Cave };
}
namespace shop {
enum : int { Store, Inn, Odo };
}
namespace vehicle {
enum : int { Boat };
}
namespace menu {
enum : int { Main, Journal };
}

// Tags 0 and 1 cannot be changed.
namespace tag {
enum : int {
    QuestTaken = 2,
    OdoHired,
    AskedForOar,
    CrabBeaten,
    BoatLent,
    FieldChestOpen,
    CaveChestOpen,
    MothBeaten
};
}

// To an NPC, box 0 and script 0 are none.
namespace box {
enum : int {
    Prologue = 1,
    ElderGreets,
    ElderAsks,
    ElderAnswers,
    ElderThanks,
    ElderAdvises,
    Tower,
    GuardBars,
    GuardWaves,
    Child,
    Gardener,
    Cottage,
    InnSign,
    StoreSign,
    Innkeeper,
    Trader,
    Odo,
    Signpost,
    FerrymanAsks,
    FerrymanLends,
    FerrymanAdvises,
    BoatTied,
    CrabThreatens,
    OarFound,
    FieldChest,
    CaveChest,
    EmptyChest,
    Wisp,
    MothThreatens,
    FlameFreed,
    Epilogue,
    JournalFlame,
    JournalOar,
    JournalCave
};
}
namespace script {
enum : int { Opening = 1, Trade, MoorBoat, CrabFight, MothFight };
}

// The kinds of NPC that scripts move. Each is the first to be put on its map.
namespace npc {
enum : int { Elder = 0, Boat = 0 };
}

namespace walker {
enum : int {
    Wren,
    Odo,
    Elder,
    Guard,
    Ferryman,
    Innkeeper,
    Trader,
    Child,
    Gardener,
    Hen,
    Boat,
    Chest,
    OpenChest,
    Crab,
    Moth,
    Wisp,
    Nothing
};
}
namespace effect {
enum : int { Slash, Bump, Fireball, Icicles, Sparkles, Bubbles, Dust };
}
namespace backdrop {
enum : int { Title, DarkLake, Sunrise, TheEnd, Meadow, Beach, Cavern };
}
namespace song {
enum : int { Lantern, Village, Field, Cave, Battle, Victory };
}
namespace sfx {
enum : int { Accept, Cancel, Cursor, Coins, Swish, Thud, Blaze, Chime, Vanish };
}

// Many words hold a number + 1, which leaves 0 for none.
constexpr int stored(int number) {
    return number + 1;
}

}  // namespace quendral::sample
