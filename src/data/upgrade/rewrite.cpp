/*
 * Replaces lumps whole and throws LumpNotWritten as soon as one can't be read or written, which
 * ends the upgrade. The record functions read a lump into memory, change it there and hand the
 * result to rewrite_lump or rewrite_lump_once. The latter leaves a receipt file, so that a
 * repeated run can tell a converted lump from an unconverted one.
 */
#include "data/upgrade/rewrite.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "core/io/bsave.h"
#include "core/io/files.h"
#include "core/io/paths.h"
#include "core/util/log.h"
#include "core/util/numbers.h"
#include "data/records/general.h"
#include "data/records/record_sizes.h"
#include "data/upgrade/messages.h"

namespace quendral {
namespace {

constexpr std::int64_t largest_new_lump = 32 << 20;
constexpr int general_lump_bytes = 1000;

std::string receipt_file() {
    return playfile("unfinished-upgrade.bin");
}

// It holds the whole result, so that it says nothing of a lump that has changed since.
Bytes receipt(const std::string& path, Bytes contents) {
    // The name is added so that a receipt for one lump doesn't match another lump with the same
    // bytes.
    const std::string name = getfilename(path);
    contents.insert(contents.end(), name.begin(), name.end());
    return contents;
}

// As much of record n as the lump holds.
std::span<std::uint8_t> record_in(Bytes& contents, std::size_t n, std::size_t size) {
    // Both minimums keep the span inside the lump. With 250 bytes and records of 100, record 2 has
    // 50 bytes and record 3 is empty.
    const std::size_t start = std::min(n * size, contents.size());
    return std::span(contents).subspan(start, std::min(size, contents.size() - start));
}

void pad_records(const std::string& path, int old_size, int new_size) {
    Bytes old = lump_contents(path);
    // A last record that is cut short counts if at least half of it is there: 270 bytes at 100
    // each make 3 records, but 230 make 2 and the last 30 bytes are dropped.
    const int count = roundint(static_cast<long double>(old.size()) / old_size);
    if (!check_lump_size(path, count, new_size)) throw LumpNotWritten{path};
    Bytes padded(static_cast<std::size_t>(count) * new_size);
    for (int n = 0; n < count; ++n) {
        std::ranges::copy(record_in(old, n, old_size), record_in(padded, n, new_size).begin());
    }
    // The new size is stored only after this. If the upgrade stops in between, the next one still
    // sees the old size, and without the receipt it would cut the padded records up wrongly.
    rewrite_lump_once(path, padded);
}

}  // namespace

Bytes lump_contents(const std::string& path) {
    std::optional<Bytes> contents = readfile(path);
    // Taken for empty, a lump that failed to read would be written back empty.
    if (!contents && isfile(path)) throw LumpNotWritten{path};
    return std::move(contents).value_or(Bytes{});
}

void rewrite_lump(const std::string& path, const Bytes& contents) {
    if (!replacefile(path, contents)) throw LumpNotWritten{path};
}

void rewrite_lump_once(const std::string& path, const Bytes& converted) {
    const Bytes stored = lump_contents(path);
    if (converted == stored || lump_contents(receipt_file()) == receipt(path, stored)) return;
    // The receipt must come first. If only the receipt gets written, the stored lump doesn't match
    // it and is converted next time; in the other order, a converted lump could be left without a
    // receipt.
    rewrite_lump(receipt_file(), receipt(path, converted));
    rewrite_lump(path, converted);
}

void discard_receipt() {
    deletefile(receipt_file());
}

bool check_lump_size(const std::string& path, std::int64_t count, int record_size) {
    // The count is 64 bits wide, so the product of an int count and a record size can't overflow
    // before it is compared.
    if (count >= 0 && count * record_size <= largest_new_lump) return true;
    logdebug("{}: invalid record count {}", getfilename(path), count);
    return false;
}

Bytes edited_records(const RecordLump& lump, int last, const std::function<void(Words)>& edit) {
    Bytes contents = lump_contents(lump.path);
    if (!checkrange(lump.stride, 1, INT16_MAX, getfilename(lump.path), "record size")) {
        return contents;
    }
    for (int n = 0; n <= last; ++n) {
        const std::span<std::uint8_t> stored = record_in(contents, n, lump.stride);
        if (stored.empty()) {
            logdebug("{} holds {} of its {} records", getfilename(lump.path), n, last + 1);
            break;
        }
        std::vector<int> words = bytestowords(stored);
        // A short record is filled up with zeros, so that the edit may use any word below
        // lump.words.
        words.resize(std::max<std::size_t>(words.size(), lump.words));
        edit(words);
        // Only as many bytes go back as were there, so the lump keeps its length whatever the edit
        // adds.
        std::copy_n(wordstobytes(words).begin(), stored.size(), stored.begin());
    }
    return contents;
}

void edit_records(const RecordLump& lump, int last, const std::function<void(Words)>& edit) {
    const Bytes edited = edited_records(lump, last, edit);
    if (edited != lump_contents(lump.path)) rewrite_lump(lump.path, edited);
}

void zero_words(const RecordLump& lump, int last, int first_word, int last_word) {
    edit_records(lump, last, [=](Words record) {
        // Both ends are included: words 34 to 35 make a span of 2.
        std::ranges::fill(record.subspan(first_word, last_word - first_word + 1), 0);
    });
}

void resizerecords(const std::string& path, RecordKind kind) {
    const int old_size = recsize(kind);
    const int new_size = newrecsize(kind);
    // Records are never shrunk; a size beyond the current one stays.
    if (old_size >= new_size) return;
    rpgfix(fmt::format("{} record size = {}", getfilename(path), new_size));
    if (old_size > 0 && isfile(path)) pad_records(path, old_size, new_size);
    store_record_size(kind, new_size);
}

void store_record_size(RecordKind kind, int size) {
    writerecsize(kind, size);
    // The size is read back, which shows whether it was really stored.
    if (recsize(kind) != size) throw LumpNotWritten{playfile("binsize.bin")};
}

void store_gen() {
    const std::string path = lumpfile(".gen");
    Bytes stored = lump_contents(path);
    // A newer editor may have stored more, under a header that says so.
    const bool longer = stored.size() > bsave_header_size + general_lump_bytes;
    // A missing or short lump is filled with zeros up to the full size. This must precede the span
    // below, since resizing could move the bytes it points to.
    if (!longer) stored.resize(bsave_header_size + general_lump_bytes);
    const auto words = std::span(stored).subspan(bsave_header_size);
    std::ranges::copy(wordstobytes(gen.values), words.begin());
    // The words are a view into stored, so the longer lump already has the new values between its
    // own header and its further words. Otherwise a new header is made.
    rewrite_lump(path, longer ? stored : bsaveimage(words));
}

}  // namespace quendral
