/*
 * Gives access to the words of `gen`, which load_gen fills from the lump and which the other
 * functions read or change in memory only. Options and suspensions are single bits, the rest whole
 * words.
 */
#include "data/records/general.h"

#include "core/audio/sound.h"
#include "core/host.h"
#include "core/io/bsave.h"
#include "core/io/file.h"
#include "core/io/paths.h"
#include "core/io/words.h"
#include "core/ui/fatal.h"
#include "core/util/numbers.h"

namespace quendral {
namespace {

constexpr int options_per_word = 16;

int option_word(GameOption option) {
    // Option 14 is bit 14 of Options, while option 16 is bit 0 of MoreOptions.
    return ordinal(ordinal(option) < options_per_word ? Gen::Options : Gen::MoreOptions);
}

}  // namespace

bool gameoption(GameOption option) {
    return readbit(gen.values, option_word(option), ordinal(option) % options_per_word);
}

void setgameoption(GameOption option, bool on, GeneralData& general) {
    setbit(general.values, option_word(option), ordinal(option) % options_per_word, on);
}

bool suspended(Suspend what) {
    return hasbit(gen[Gen::SuspendBits], ordinal(what));
}

void setsuspended(Suspend what, bool on) {
    setbit(gen.values, ordinal(Gen::SuspendBits), ordinal(what), on);
}

int capstat(Stat stat, int value) {
    // Any other number would pick a word outside the caps, so its value passes unchanged.
    if (!inrange(ordinal(stat), 0, stat_count - 1)) return value;
    const int cap = gen[nth(Gen::StatCaps, ordinal(stat))];
    // A cap of 0 or less means no limit: 120 becomes 99 under a cap of 99 but stays 120 under 0.
    return cap > 0 ? smaller(value, cap) : value;
}

void playgamesound(Gen sound) {
    play_setting_sound(gen[sound]);
}

int lastmasterpalette() {
    return gen[Gen::LastMasterPalette];
}

bool joystickenabled() {
    return gen[Gen::JoystickOn] != 0;
}

void setjoystickenabled(bool enabled) {
    gen[Gen::JoystickOn] = enabled ? 1 : 0;
}

void load_gen() {
    File file = File::open_read(lumpfile(".gen"));
    if (!file) {
        showfatal("general data missing from " + lumpprefix);
        return;
    }
    Bytes bytes(std::size_t{2} * general_words);
    file.seek(bsave_header_size);
    // Cut to what was read, so that a short lump doesn't overwrite later words with zeros.
    bytes.resize(file.read(bytes));
    fillwords(gen.values, bytes);
}

}  // namespace quendral
