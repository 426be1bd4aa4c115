/*
 * Decides, for each browser mode, whether a file can be chosen and what its row says. examinefile
 * passes the path to the check for the list's mode, which answers with a Verdict, and turns that
 * into a row. An unsuitable file mostly keeps a row that explains why, while a bitmap whose header
 * cannot be read gets none. Audio checks go through checkmusicfile, which looks at the format
 * first and then at the first bytes.
 */
#include "core/ui/browser_files.h"

#include <string_view>

#include <fmt/core.h>

#include "core/audio/bam.h"
#include "core/audio/converters.h"
#include "core/audio/music.h"
#include "core/io/files.h"
#include "core/io/lumps.h"
#include "core/io/paths.h"
#include "core/io/records.h"
#include "core/util/enum_array.h"
#include "core/util/text.h"
#include "core/video/bmp.h"
#include "core/video/pages.h"

namespace quendral {
namespace {

using namespace std::string_view_literals;

// BSAVE headers for 768 words. The segment word tells who wrote the file.
constexpr auto own_palette_header = "\xFD\x99\x99\x00\x00\x00\x06"sv;
// The sv suffix takes the length from the literal, so the zero bytes count. Converted from a plain
// character pointer, the text would end at the first of them.
constexpr auto outside_palette_header = "\xFD\x00\x00\x00\x00\x00\x06"sv;

// Left at its defaults, this is a usable file with nothing to say about it.
struct Verdict {
    bool usable = true;
    std::string info;
    std::string title;  // empty: the file's name
};

bool file_starts_with(const std::string& path, std::string_view signature) {
    Bytes head(signature.size());
    // Shrinks to the bytes really read, so a file shorter than the signature compares unequal: 2
    // bytes never match the 4 of "MThd".
    head.resize(File::open_read(path).read(head));
    return std::string(head.begin(), head.end()) == signature;
}

// Each line of "browse.txt" is a length word and room for 38 characters.
std::string browse_line(const std::string& path, int n) {
    const std::vector<int> record = readrecord(path, 40, n);
    // The text starts after the 2 bytes of the length word. The clamp keeps a bad length inside
    // the record: 200 reads 38 characters, and -5 reads none.
    return readbufstring(record, 2, clampint(record[0], 0, 38));
}

Verdict read_browse_lump(const std::string& lump) {
    return {.info = browse_line(lump, 1), .title = browse_line(lump, 0)};
}

// A folder's lump is read in place: it could be a link to a file too large to copy.
Verdict examine_game(const std::string& path, const std::string& temp_folder) {
    if (isdir(path)) return read_browse_lump(joinpath(path, "browse.txt"));
    const std::string lump = joinpath(temp_folder, "browse.txt");
    extractfile(path, "browse.txt", temp_folder, true);
    Verdict verdict = read_browse_lump(lump);
    // The next game's lump goes to this same path. Left behind, this one would lend its title to a
    // game that has no "browse.txt".
    deletefile(lump);
    return verdict;
}

Verdict examine_audio(const std::string& path, int formats, const std::string& complaint) {
    const bool usable = checkmusicfile(path, formats);
    // An MP3 gets this text whether usable or not, since it either cannot be previewed or lacks
    // its converters.
    if (getmusictype(path) == MusicFormat::Mp3) return {usable, describemp3preview()};
    return {usable, usable ? "" : complaint};
}

Verdict examine_bam(const std::string& path) {
    if (checkmusicfile(path, music_formats)) return {};
    return {false, getfilename(path) + " is not a valid BAM file"};
}

Verdict examine_mas(const std::string& path) {
    if (file_starts_with(path, own_palette_header)) return {true, "MAS format"};
    if (file_starts_with(path, outside_palette_header)) {
        return {true, "MAS format (outside editor)"};
    }
    return {false, "Not a valid MAS file"};
}

std::optional<Verdict> examine_bmp(const std::string& path, BrowseMode mode) {
    const auto bmp = readbmpinfo(path);
    // No row at all for this one. A readable picture of the wrong size or depth is listed as
    // unusable, with its measurements.
    if (!bmp) return std::nullopt;
    const int width = bmp->width;
    const int height = bmp->height;
    const int depth = bmp->depth;
    const std::string size = fmt::format("{}*{} pixels, {}-bit color", width, height, depth);
    if (mode == BrowseMode::Sprites) {
        return Verdict{depth == 4 && width <= page_width && height <= page_height, size};
    }
    if (mode == BrowseMode::Backdrops) {
        const bool fills_page = width == page_width && height == page_height;
        return Verdict{fills_page && (depth == 8 || depth == 24), size};
    }
    // A true-colour picture is a palette when it has one pixel for each entry.
    if (depth == 24) return Verdict{width == 16 && height == 16, size};
    // At 8 bits the picture brings a colour table of its own, so its size does not matter.
    return Verdict{depth == 8, fmt::format("{}-bit color BMP", depth)};
}

std::optional<Verdict> examine(const BrowseList& list, const std::string& path) {
    switch (list.mode) {
        case BrowseMode::Games: return examine_game(path, list.temp_folder);
        case BrowseMode::BamSongs: return examine_bam(path);
        case BrowseMode::Songs: return examine_audio(path, music_formats, "Not a valid music file");
        case BrowseMode::Sounds:
            return examine_audio(path, sound_formats, "Not a valid sound effect file");
        case BrowseMode::MasterPalettes:
            // This mode lists both "*.mas" and "*.bmp"; the latter fall through to the bitmap
            // check.
            if (lowercase(getext(path)) == "mas") return examine_mas(path);
            [[fallthrough]];
        default: return examine_bmp(path, list.mode);
    }
}

}  // namespace

std::optional<BrowseEntry> examinefile(const BrowseList& list, const std::string& name) {
    const auto verdict = examine(list, list.folder + name);
    if (!verdict) return std::nullopt;
    // The browser shows an unusable file but does nothing when it is confirmed. `name` stays the
    // real file name even where a title is displayed, because the answer is built from it.
    return BrowseEntry{.kind = verdict->usable ? BrowseKind::File : BrowseKind::UnusableFile,
                       .name = name,
                       .display = verdict->title.empty() ? name : verdict->title,
                       .info = verdict->info};
}

bool checkmusicfile(const std::string& path, int formats) {
    const MusicFormat format = getmusictype(path);
    // The codes are single bits tested against the mask, so a format with code 0 passes under no
    // mask.
    if ((ordinal(format) & formats) == 0) return false;
    switch (format) {
        case MusicFormat::Bam: return file_starts_with(path, bam_magic);
        case MusicFormat::Midi: return file_starts_with(path, "MThd");
        case MusicFormat::Xm: return file_starts_with(path, "Extended Module: ");
        case MusicFormat::Mp3: return canconvertmp3();
        // These formats have no signature check here and are accepted on their type alone.
        default: return true;
    }
}

std::string describemp3preview() {
    return canconvertmp3() ? "Cannot preview MP3, try importing"
                           : "madplay & oggenc required. See README";
}

}  // namespace quendral
