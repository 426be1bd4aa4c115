// The game's general data: record counts, start values, options and sounds. Scripts and the debug
// editor reach it by word number, so it keeps its words, and any of them may hold anything.
#pragma once

#include "core/util/enum_array.h"
#include "data/records/stats.h"

namespace quendral {

// "Last" words hold the highest record number. Songs, sounds and the backdrops being shown are
// stored as number + 1, with 0 for none; scripts are 0 for none.
enum class Gen {
    LastMap = 0,
    TitleBackdrop,
    TitleSong,
    VictorySong,
    PasswordForm = 5,  // the edit password has further words, which only the upgrade knows
    LastHeroPicture = 26,
    LastSmallEnemyPicture,
    LastMediumEnemyPicture,
    LastLargeEnemyPicture,
    LastWalkerPicture,
    LastWeaponPicture,
    LastAttackPicture,
    LastTileset,
    LastAttack,
    LastHero,
    LastEnemy,
    LastFormation,
    LastPalette,
    LastTextBox,
    NewGameScript = 41,
    DeathScript,
    SuspendBits = 44,
    CameraMode = 45,
    CameraArg1,
    CameraArg2,
    CameraArg3,
    CameraArg4,
    ScriptBackdrop = 50,
    Days = 51,
    Hours,
    Minutes,
    Seconds,
    LastVehicle = 55,
    LoadGameScript = 57,
    BoxBackdrop,
    DefaultDissolve,
    JoystickOn,
    PoisonMark,
    StunMark,
    DamageCap,
    MuteMark,
    StatCaps = 65,  // one word per stat
    LastSound = 77,
    MasterPalette,
    LastMasterPalette,
    LastMenu,
    LastMenuItem,
    LastItem,
    FormatVersion = 95,
    StartGold,
    LastShop,
    BackdropCount = 100,
    Options,
    StartX,
    StartY,
    StartMap,
    EnemyDeathSound = 171,
    LastSong,
    AcceptSound,
    CancelSound,
    CursorSound,
    BoxLineSound,
    MoreOptions,
    LearnedSound = 179,
    NotLearnedSound,
    BuySound,
    HireSound,
    SellSound,
    CannotBuySound,
    CannotSellSound,
};
constexpr int general_words = 361;
using GeneralData = EnumArray<Gen, int, general_words>;

inline GeneralData gen;

constexpr int current_format_version = 6;
constexpr int newest_password_form = 256;

// The bits of Gen::Options, then those of Gen::MoreOptions.
enum class GameOption {
    WaitInBattleLists,
    FollowersShown,
    NoHPRefillOnLevelUp,
    NoMPRefillOnLevelUp,
    InnsSkipDead,
    TeamInsteadOfOrder,
    HideReadyMeters,
    HideHealthMeters,
    NoDebugKeys,
    LevelUpBug,
    ScriptsMayRestart,
    SkipTitle,
    SkipLoadMenu,
    WaitInBattleMenus,
    HideHeroPointer,
    PushIgnoresNPCs = 16,
    NoRunningAway,
};
bool gameoption(GameOption option);
void setgameoption(GameOption option, bool on, GeneralData& general = gen);

// The parts of the map loop that scripts can switch off.
enum class Suspend {
    NPCs,
    Player,
    Obstruction,
    HeroWalls,
    NPCWalls,
    Trail,
    RandomBattles,
    BoxAdvance,
    Overhead,
    MapMusic
};
bool suspended(Suspend what);
void setsuspended(Suspend what, bool on);

// `value`, or the game's cap for that stat when it has a lower one.
int capstat(Stat stat, int value);

// Plays the sound that one of the sound words names.
void playgamesound(Gen sound);

// Words that the lump lacks keep their values. A missing lump shows the fatal-error screen.
void load_gen();

}  // namespace quendral
