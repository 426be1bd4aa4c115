// How the upgrade changes lumps. An unpacked game may be its author's only copy, so a lump is only
// ever replaced whole, and a step is marked as done only once its work is on disk.
#pragma once

#include <functional>
#include <string>

#include "core/host.h"
#include "core/io/words.h"

namespace quendral {

// Ends the upgrade. What it did not finish is tried again when the game is next opened.
struct LumpNotWritten {
    std::string path;
};

// Empty when the lump is missing.
Bytes lump_contents(const std::string& path);
// Unlike replacelump, it throws when it fails.
void rewrite_lump(const std::string& path, const Bytes& contents);

// For a conversion that would spoil a lump if it were done twice, as it would be after a crash
// between the replacing and the marking. A receipt tells that the lump is already converted.
void rewrite_lump_once(const std::string& path, const Bytes& converted);
void discard_receipt();

// Whether that many records make a lump of a believable size. If not, that is logged.
bool check_lump_size(const std::string& path, std::int64_t count, int record_size);

// Records of `words` words, one every `stride` bytes.
struct RecordLump {
    std::string path;
    int words = 0;
    int stride = 2 * words;
};

// Edits records 0..last. Those that the lump does not hold are logged, and not created.
Bytes edited_records(const RecordLump& lump, int last, const std::function<void(Words)>& edit);
void edit_records(const RecordLump& lump, int last, const std::function<void(Words)>& edit);
void zero_words(const RecordLump& lump, int last, int first_word, int last_word);

// Pads the records of a kind to their current size.
void resizerecords(const std::string& path, RecordKind kind);
void store_record_size(RecordKind kind, int size);

// Writes `gen`, keeping the lump's further words, which are the editor's.
void store_gen();

}  // namespace quendral
