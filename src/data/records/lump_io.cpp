/*
 * Reads BSAVE words and rewrites lumps. A patch is made on a copy of the whole file in memory,
 * which replacelump then swaps in.
 */
#include "data/records/lump_io.h"

#include <algorithm>

#include "core/io/bsave.h"
#include "core/io/file.h"
#include "core/io/files.h"
#include "core/util/log.h"

namespace quendral {

std::vector<int> readbsavewords(const std::string& path, int word_count) {
    File file = File::open_read(path);
    file.seek(bsave_header_size);
    return bytestowords(file.read_padded(2 * static_cast<std::size_t>(word_count)));
}

void replacelump(const std::string& path, std::span<const std::uint8_t> contents) {
    if (!replacefile(path, contents)) logdebug("couldn't write {}", path);
}

void patchlump(const std::string& path, std::size_t offset, std::span<const std::uint8_t> bytes) {
    // A missing lump starts out empty, but one that exists and cannot be read ends the patch, so
    // its contents are not replaced by zeros.
    auto contents = isfile(path) ? readfile(path) : Bytes{};
    if (!contents) {
        logdebug("couldn't load {}", path);
        return;
    }
    // Never shortens the lump, and fills a gap with zeros: 4 bytes at offset 12 of a 10-byte lump
    // make 16 bytes, with 10 and 11 zero.
    contents->resize(std::max(contents->size(), offset + bytes.size()));
    std::ranges::copy(bytes, std::span(*contents).subspan(offset).begin());
    replacelump(path, *contents);
}

}  // namespace quendral
