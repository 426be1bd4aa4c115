// Commands on music and sound effects.
#include "script/commands/sounds.h"

#include <array>

#include "core/audio/music.h"
#include "core/audio/sound.h"
#include "script/commands/checks.h"
#include "script/commands/themes.h"
#include "world/song.h"

namespace quendral {
namespace {

constexpr int max_script_volume = 255;

// Once a script has remapped any effect, all its effects go through this table until the game is
// closed: those without an entry are silent, and those beyond the table become effect 0.
constexpr int remap_size = 8;
std::array<int, remap_size> sfxremap = filled<remap_size>(none);
// Kept apart from the table because an empty table can mean two things: nothing was ever remapped,
// or each entry was cleared again.
bool sfxremapon = false;

bool is_remappable(int effect) {
    return inrange(effect, 0, remap_size - 1);
}

int remap_sfx(int effect) {
    // Until the first remapping, numbers pass unchanged. After set_sfx_remap(2, 40), effect 2
    // becomes 40, effect 3 becomes none and effect 12 becomes 0.
    if (!sfxremapon) return effect;
    return is_remappable(effect) ? sfxremap[effect] : 0;
}

void set_sfx_remap(int effect, int replacement) {
    // An effect beyond the table must return before the switch is set, or the call would silence
    // other effects without remapping anything.
    if (!is_remappable(effect)) return;
    sfxremapon = true;
    sfxremap[effect] = replacement;
}

void clear_sfx_remap(int effect) {
    // The table stays switched on, so a cleared effect falls silent instead of playing under its
    // own number again.
    if (is_remappable(effect)) sfxremap[effect] = none;
}

bool play_sound(int effect, bool loop, bool restart) {
    // From here on the number is the remapped one, so the range check, the restart and the playing
    // all concern the same effect.
    effect = remap_sfx(effect);
    if (!is_record(effect, Gen::LastSound)) return false;
    if (restart) stopsfx(effect);
    playsfx(effect, loop);
    return true;
}

// Pausing and stopping are not remapped.
bool silence_sound(void (*silence)(int), int effect) {
    // The number is used as given. If effect 2 is remapped to 40, a script has to pass 40 to pause
    // or stop what it started as 2.
    if (!is_record(effect, Gen::LastSound)) return false;
    silence(effect);
    return true;
}

bool sound_is_playing(int effect) {
    effect = remap_sfx(effect);
    return is_record(effect, Gen::LastSound) && issfxplaying(effect);
}

// MIDI songs and the others have a volume each, so the new song's is set again.
void play_song_cmd(int song) {
    play_song(song);
    setmusicvolume(musicvol);
}

int get_music_volume() {
    // Whole-number scaling from the music's own steps to the script's range. If max_music_volume
    // were 15, step 7 would read as 7 * 17 = 119.
    return musicvol * (max_script_volume / max_music_volume);
}

void set_music_volume(int volume) {
    // Adding 1 to both counts the values including 0, so that the script's 256 volumes fall into
    // equal runs, one for each step.
    constexpr int units_per_step = (max_script_volume + 1) / (max_music_volume + 1);
    // Clamping first keeps the quotient within the steps. If max_music_volume were 15, a run would
    // be 16 wide, so 119 / 16 gives step 7, the same step that get_music_volume reports as 119.
    musicvol = clampint(volume, 0, max_script_volume) / units_per_step;
    setmusicvolume(musicvol);
}

constexpr std::array sound_ids{
    Command::PlaySong,       Command::StopSong,    Command::CurrentSong,   Command::GetMusicVolume,
    Command::SetMusicVolume, Command::PlaySound,   Command::PauseSound,    Command::StopSound,
    Command::SoundIsPlaying, Command::SetSfxRemap, Command::ClearSfxRemap, Command::SfxRemapState};

void run_sound_command(PlayState&, Command id, Arguments args) {
    using enum Command;
    switch (id) {
        case PlaySong: play_song_cmd(args[0]); break;
        case StopSong: stop_song(); break;
        case CurrentSong: cmdresult = cursong; break;
        case GetMusicVolume: cmdresult = get_music_volume(); break;
        case SetMusicVolume: set_music_volume(args[0]); break;
        case PlaySound:
            cmdresult = minus_one_if(play_sound(args[0], args[1] != 0, args[2] != 0));
            break;
        case PauseSound: cmdresult = minus_one_if(silence_sound(pausesfx, args[0])); break;
        case StopSound: cmdresult = minus_one_if(silence_sound(stopsfx, args[0])); break;
        case SoundIsPlaying: cmdresult = sound_is_playing(args[0]); break;
        case SetSfxRemap: set_sfx_remap(args[0], args[1]); break;
        case ClearSfxRemap: clear_sfx_remap(args[0]); break;
        // Answers the size of the table once remapping is on, and 0 before that, so a script can
        // use it both as a test and as a bound.
        case SfxRemapState: cmdresult = sfxremapon ? remap_size : 0; break;
        default: break;
    }
}

}  // namespace

const Theme sound_commands{run_sound_command, sound_ids};

void forget_sfx_remap() {
    // The entries are emptied along with the switch, as otherwise the next set_sfx_remap would
    // bring the old ones back to life.
    sfxremap.fill(none);
    sfxremapon = false;
}

}  // namespace quendral
