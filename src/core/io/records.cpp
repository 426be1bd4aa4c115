/*
 * Moves fixed-size records and single fields between files and either word arrays or the pixels of
 * a video page. The functions that take a path open the file for one transfer, and most hand it to
 * their counterpart that takes an open File. The record buffer works in two steps: setrecordbuf
 * stores the target and size in `transfer`, and loadrecordbuf and storerecordbuf use them until
 * the next call.
 */
#include "core/io/records.h"

#include <algorithm>

#include "core/util/log.h"
#include "core/video/pages.h"

namespace quendral {
namespace {

constexpr int word_size = 2;

struct RecordBuffer {
    // A view, not a copy: the array has to outlive the transfers made through it.
    Words words;
    int size = 0;
    int page = none;
};

RecordBuffer transfer;

std::int64_t wordbytes(int count) {
    // Widened before multiplying, so a large count does not overflow; a negative one gives 0
    // bytes.
    return std::int64_t{larger(count, 0)} * word_size;
}

void seekrecord(File& file, std::int64_t size, int n) {
    if (n != current_position) file.seek(n * size);
}

// The pixels of the working page that one record covers, as far as the page reaches.
std::span<std::uint8_t> recordpixels(int row) {
    if (!checkrange(row, 0, page_height - 1, "recordbuf", "row")) return {};
    // The pixels come from `workpage` as it is at the time of the transfer; `transfer.page` only
    // decides between pixels and words.
    const auto rest = std::span(videopage(workpage)).subspan(row * page_width);
    return rest.first(std::min<std::size_t>(transfer.size, rest.size()));
}

// False for a position that names no field.
bool seekfield(File& file, std::int64_t position) {
    // Position 1 is byte 0 of the file. Positions 0 and -1 leave the file where it stands;
    // anything lower makes reads give 0 and writes do nothing.
    if (position > 0) file.seek(position - 1);
    return position >= current_position;
}

std::string readstring(File& file, int slots, int slot_size) {
    slots = larger(slots, 0);
    const int length = smaller(readshort(file), slots);
    // All slots are read, however short the text, so that the file ends up after the field. Ten
    // word-sized slots take 2 + 20 bytes. A negative length gives empty text.
    const Bytes field = file.read_padded(slots * slot_size);
    std::string text;
    for (int i = 0; i < length; ++i) text += static_cast<char>(field[i * slot_size]);
    return text;
}

void writestring(File& file, int slots, int slot_size, std::string_view text) {
    slots = larger(slots, 0);
    text = text.substr(0, slots);
    // Unused slots stay zero. "Bob" in five word-sized slots is the word 3, then B 0 o 0 b 0 and
    // four more zeros.
    Bytes field(slots * slot_size);
    for (std::size_t i = 0; i < text.size(); ++i) field[i * slot_size] = text[i];
    writeshort(file, current_position, static_cast<int>(text.size()));
    file.write(field);
}

}  // namespace

bool loadrecord(Words words, File& file, int count, int n) {
    if (count <= 0) return false;
    // Only a warning: fillwords drops what does not fit, and the file still moves on by the whole
    // record.
    if (std::ssize(words) < count) {
        logdebug("loadrecord: {} ints will not fit in {} element array", count, words.size());
    }
    const std::int64_t size = wordbytes(count);
    seekrecord(file, size, n);
    // Measured after the seek, because record -1 starts wherever the file stands. Ten words as
    // record 3 are bytes 60 to 79, so the file needs 80 bytes; with fewer, `words` is left
    // unchanged.
    if (file.tell() < 0 || file.size() - file.tell() < size) return false;
    fillwords(words, file.read_padded(size));
    return true;
}

void saverecord(ConstWords words, File& file, int count, int n) {
    seekrecord(file, wordbytes(count), n);
    file.write(leadingbytes(words, wordbytes(count)));
}

bool loadrecordfile(Words words, const std::string& path, int count, int n) {
    if (count <= 0) return false;
    if (File file = File::open_read(path)) return loadrecord(words, file, count, n);
    logdebug("File not found loading record {} from {}", n, path);
    // Only the record's own words are cleared; those after the first `count` keep their values.
    std::ranges::fill(words.first(std::min<std::size_t>(count, words.size())), 0);
    return false;
}

void saverecordfile(ConstWords words, const std::string& path, int count, int n) {
    if (n < 0) return;
    File file = File::open_update(path);
    saverecord(words, file, count, n);
}

std::vector<int> readrecord(const std::string& path, int size, int n) {
    if (size <= 0) return {};
    File file = File::open_read(path);
    file.seek(std::int64_t{n} * size);
    // An odd size gives one more element for the last byte: 5 bytes make 3.
    return bytestowords(file.read_padded(size));
}

void setrecordbuf(Words words, int size, int page) {
    transfer = {.words = words, .size = larger(size, 0), .page = page};
    if (page >= 0) selectpage(page);
}

void loadrecordbuf(const std::string& path, int n, int row) {
    File file = File::open_read(path);
    if (!file) return;
    file.seek(std::int64_t{n} * transfer.size);
    if (transfer.page < 0) {
        fillwords(transfer.words, file.read_padded(transfer.size));
    } else {
        const auto pixels = recordpixels(row);
        // The read comes first, and its count tells where the zeros begin: if 50 of 80 pixels are
        // read, the last 30 are cleared.
        std::ranges::fill(pixels.subspan(file.read(pixels)), 0);
    }
}

void storerecordbuf(const std::string& path, int n, int row) {
    File file = File::open_update(path);
    file.seek(std::int64_t{n} * transfer.size);
    if (transfer.page < 0) {
        file.write(leadingbytes(transfer.words, transfer.size));
    } else {
        file.write(recordpixels(row));
    }
}

int readshort(File& file, std::int64_t position) {
    return seekfield(file, position) ? bytestowords(file.read_padded(word_size)).front() : 0;
}

int readbyte(File& file, std::int64_t position) {
    return seekfield(file, position) ? file.read_padded(1).front() : 0;
}

void writeshort(File& file, std::int64_t position, int value) {
    // Only the low 16 bits are stored, so 40000 reads back as -25536.
    if (seekfield(file, position)) file.write(wordstobytes({&value, 1}));
}

void writebyte(File& file, std::int64_t position, int value) {
    // Keeps the low 8 bits: 300 is stored as 44.
    const auto byte = static_cast<std::uint8_t>(value);
    if (seekfield(file, position)) file.write({&byte, 1});
}

int readshortfile(const std::string& path, std::int64_t position) {
    File file = File::open_read(path);
    return readshort(file, position);
}

void writeshortfile(const std::string& path, std::int64_t position, int value) {
    File file = File::open_update(path);
    writeshort(file, position, value);
}

std::string readstring16(File& file, int slots) {
    return readstring(file, slots, word_size);
}

std::string readstring8(File& file, int slots) {
    return readstring(file, slots, 1);
}

void writestring16(File& file, int slots, std::string_view text) {
    writestring(file, slots, word_size, text);
}

void writestring8(File& file, int slots, std::string_view text) {
    writestring(file, slots, 1, text);
}

}  // namespace quendral
