#include "core/io/bsave.h"

#include "core/io/records.h"
#include "core/ui/fatal.h"
#include "core/util/numbers.h"

namespace quendral {
namespace {

// The header: the mark, then three words: a segment and an offset that nothing reads, and the
// data's length in bytes.
constexpr std::uint8_t bsave_mark = 0xFD;
constexpr int bsave_segment = 0x9999;
constexpr int length_position = 6;

}  // namespace

Bytes bsaveimage(std::span<const std::uint8_t> data) {
    const int header[] = {bsave_segment, 0, static_cast<int>(data.size())};
    Bytes image = wordstobytes(header);
    image.insert(image.begin(), bsave_mark);
    image.insert(image.end(), data.begin(), data.end());
    return image;
}

bool loadbsave(const std::string& path, Words words, std::string_view error) {
    File file = File::open_read(path);
    if (readbyte(file) != bsave_mark) showfatal(error);
    if (!file) return false;
    // The length is signed, and an odd one rounds to an odd number of words.
    const int length = readshort(file, length_position);
    const int count = roundint(length / 2.0L - 1) + 1;
    // A file shorter than its header says leaves the words it lacks as they were.
    Bytes data(2 * larger(count, 0));
    data.resize(file.read(data));
    fillwords(words, data);
    return true;
}

bool storebsave(const std::string& path, ConstWords words, int byte_count) {
    Bytes data = leadingbytes(words, larger(byte_count, 0));
    // An odd byte past the array's end repeats the last word's low byte.
    if (data.size() % 2 != 0 && !words.empty() && data.size() / 2 >= words.size()) {
        data.back() = static_cast<std::uint8_t>(words.back());
    }
    return replacefile(path, bsaveimage(data));
}

}  // namespace quendral
