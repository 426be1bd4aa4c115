/*
 * Reads and writes archives whose entries lie back to back without an index. A search therefore
 * walks from the first entry: nextmatch calls nextentry, which decodes one header and seeks past
 * its data, until a name fits. Scan keeps the open archive and the entry count between calls.
 * Extraction copies from that same open file, so search and copy share its position.
 */
#include "core/io/lumps.h"

#include <algorithm>
#include <array>
#include <optional>

#include "core/io/file.h"
#include "core/io/files.h"
#include "core/io/paths.h"
#include "core/util/log.h"
#include "core/util/text.h"

namespace quendral {
namespace {

// An entry is a name, a zero byte, the size and the data. The size is two little-endian words, the
// high one first.
constexpr int longest_name = 50;
// Element i is the place of the i-th stored byte within the size: 70000, or 1 * 65536 + 4464, is
// stored as 01 00 70 11 in hexadecimal.
constexpr std::array size_byte_shifts = {16, 24, 0, 8};

// An entry of ten bytes takes a whole block of the disk. No game comes near this many.
constexpr int most_lumps = 65536;

struct LumpEntry {
    std::string name;  // lower case
    std::int64_t start = 0;
    std::int64_t size = 0;
};

// The name becomes part of an output path in extractlump, so it has to be a single component; a
// separator or ".." would lead out of the destination folder.
bool issafename(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == name.npos;
}

std::optional<std::string> decodename(std::span<const std::uint8_t> head) {
    const auto end = std::ranges::find(head, 0);
    // With no zero byte in the 55 bytes of the head, `end` is the head's end, so an unterminated
    // name is refused here too.
    if (end - head.begin() > longest_name) {
        logdebug("corrupt lump file: lump name too long");
        return std::nullopt;
    }
    const std::string name = lowercase(std::string(head.begin(), end));
    if (issafename(name)) return name;
    logdebug("unsafe lump name {}", name);
    return std::nullopt;
}

std::int64_t decodesize(std::span<const std::uint8_t> field) {
    std::int64_t size = 0;
    for (std::size_t i = 0; i < size_byte_shifts.size(); ++i) {
        // Widened before the shift, so that a top byte of 128 or more does not make the size
        // negative.
        size |= std::int64_t{field[i]} << size_byte_shifts[i];
    }
    return size;
}

// Leaves the archive at the entry after. There is none at the end, or from a corrupt entry on.
std::optional<LumpEntry> nextentry(File& archive, std::int64_t length) {
    const std::int64_t at = archive.tell();
    if (at + 1 >= length) return std::nullopt;  // a stray last byte is no entry

    const Bytes head = archive.read_padded(longest_name + 1 + size_byte_shifts.size());
    const auto name = decodename(head);
    if (!name) return std::nullopt;
    const int size_offset = textlength(*name) + 1;
    if (at + size_offset >= length) return std::nullopt;

    const std::int64_t size = decodesize(std::span(head).subspan(size_offset));
    if (size > length) {
        logdebug("corrupt lump size{} exceeds source size{}", size, length);
        return std::nullopt;
    }
    // A nine-letter name at 0 puts the size at 10 and the data at 14; with 100 bytes of data the
    // next entry is at 114.
    const std::int64_t start = at + size_offset + std::ssize(size_byte_shifts);
    // Only logged: the entry is still returned, and the seek beyond the end makes the next call
    // find none.
    if (start + size > length) logdebug("corrupt lump file: {} runs past the end", *name);
    archive.seek(start + size);
    return LumpEntry{.name = *name, .start = start, .size = size};
}

struct Scan {
    explicit Scan(const std::string& path)
        : archive(File::open_read(path)), length(archive.size()) {}

    File archive;
    std::int64_t length;  // asked once: an archive has hundreds of lumps
    int lumps_seen = 0;
};

// Resumes where the archive stands, and counts entries over the whole scan, not per call. The
// pattern is lowered because entry names are, and matchwildcard compares exactly.
std::optional<LumpEntry> nextmatch(Scan& scan, std::string_view filter) {
    const std::string pattern = lowercase(filter);
    while (auto entry = nextentry(scan.archive, scan.length)) {
        if (++scan.lumps_seen > most_lumps) {
            logdebug("corrupt lump file: too many lumps");
            break;
        }
        if (matchwildcard(entry->name, pattern)) return entry;
    }
    return std::nullopt;
}

// Searching the folder for another spelling of each name would take quadratic time.
bool extractlump(File& archive, const LumpEntry& entry, const std::string& folder) {
    File output = File::create_exact(joinpath(folder, entry.name));
    // The copy has to end at start + size, where nextentry left the archive, or the next search
    // would begin in the middle of data.
    archive.seek(entry.start);
    return output && output.write_from(archive, entry.size);
}

// Eight characters, then the point and three more.
bool checkshortname(const std::string& name) {
    // The extension runs from the first point and includes it: "a.b.cd" has a stem of 1 and an
    // extension of 5, and is refused.
    const std::size_t stem = std::min(name.find('.'), name.size());
    const std::size_t extension = name.size() - stem;
    if (stem <= 8 && extension <= 4) return true;
    logdebug("name too long: {}", name);
    logdebug(" name = {}, ext = {}", stem, extension);
    return false;
}

void appendlump(File& archive, const std::string& name, File& contents) {
    const std::int64_t size = contents.size();
    std::string head = uppercase(name) + '\0';
    for (const int shift : size_byte_shifts) head += static_cast<char>(size >> shift);
    archive.write(textbytes(head));
    archive.write_from(contents, size);
}

bool matchescharacter(char c, char wanted) {
    return wanted == '?' || wanted == c;
}

}  // namespace

void unlump(const std::string& archive, const std::string& folder) {
    unlumpfile(archive, "", folder);
}

void unlumpfile(const std::string& archive, std::string_view filter, const std::string& folder) {
    // A plain name ends the walk at the first entry that bears it; a mask or an empty filter goes
    // on to later matches.
    const bool single = !filter.empty() && filter.find_first_of("*?") == filter.npos;
    const std::string destination = matchcase(folder);
    Scan scan(archive);
    while (const auto entry = nextmatch(scan, filter)) {
        if (!extractlump(scan.archive, *entry, destination) || single) return;
    }
}

bool haslump(const std::string& archive, std::string_view filter) {
    Scan scan(archive);
    return nextmatch(scan, filter).has_value();
}

void packlumps(const std::string& listfile, const std::string& archive, const std::string& folder) {
    // Tested before the archive is created, so that a missing list leaves an existing archive as
    // it was.
    if (!isfile(listfile)) return;
    File output = File::create(archive);
    if (!output) return;
    for (const std::string& name : readlines(listfile)) {
        if (!checkshortname(name)) continue;
        // `folder` is a bare prefix here and must bring its own "/". A file that does not open is
        // left out.
        if (File contents = File::open_read(folder + name)) appendlump(output, name, contents);
    }
}

void extractfile(const std::string& game, const std::string& name, const std::string& folder,
                 bool only_if_present) {
    const std::string source = joinpath(game, name);
    // For an archive `name` acts as a filter, wildcards included, and `only_if_present` plays no
    // part.
    if (!isdir(game)) {
        unlumpfile(game, name, folder);
    } else if (!only_if_present || isfile(source)) {
        copyfile(source, joinpath(folder, name));
    }
}

bool matchwildcard(std::string_view name, std::string_view pattern) {
    if (pattern.empty()) return true;
    std::size_t n = 0;
    std::size_t p = 0;
    for (; n < name.size() && p < pattern.size() && pattern[p] != '*'; ++n, ++p) {
        if (!matchescharacter(name[n], pattern[p])) return false;
    }
    if (p == pattern.size()) return n == name.size();

    // After a mismatch the latest "*" takes one more character, and the rest is tried again.
    std::size_t name_mark = 0;
    // Both marks are set before they are used, since the loop is entered only with `p` at a "*".
    std::size_t pattern_mark = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            pattern_mark = ++p;
            if (p == pattern.size()) return true;
            // The star takes one character at once, so "a*.bin" matches "ab.bin" but not "a.bin".
            name_mark = ++n;
        } else if (p < pattern.size() && matchescharacter(name[n], pattern[p])) {
            ++n;
            ++p;
        } else {
            n = ++name_mark;
            p = pattern_mark;
        }
    }
    // The name is used up, so only stars may remain: "abc*" matches "abc".
    return pattern.find_first_not_of('*', p) == pattern.npos;
}

}  // namespace quendral
