/*
 * Loads a map's general record over the values already in def, whatever record size the game uses.
 */
#include "data/records/map.h"

#include <algorithm>
#include <vector>

#include "core/host.h"
#include "core/io/paths.h"
#include "core/io/records.h"
#include "core/util/log.h"

namespace quendral {

void LoadMapDef(MapDef& def, int map) {
    const int stored_words = recsize(RecordKind::Map) / 2;
    std::vector<int> words(def.values.begin(), def.values.end());
    // Room for the longer of the two sizes: with 20 stored words, words 20 to 24 keep def's
    // values; with 30, the last five are read but not copied back.
    words.resize(larger(stored_words, map_words));
    if (!loadrecordfile(words, lumpfile(".map"), stored_words, map)) {
        logdebug("LoadMapDef: invalid record: {}", map);
    }
    std::copy_n(words.begin(), map_words, def.values.begin());
}

}  // namespace quendral
