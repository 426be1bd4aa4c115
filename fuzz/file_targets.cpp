// Targets whose input is one file.
#include <algorithm>
#include <array>

#include "core/audio/bam.h"
#include "core/audio/midi.h"
#include "core/io/files.h"
#include "core/io/lumps.h"
#include "core/ui/browser_files.h"
#include "core/video/bmp.h"
#include "core/video/pages.h"
#include "fuzz/base_game.h"
#include "fuzz/targets.h"
#include "fuzz/write_guard.h"
#include "gamebuilder/packing.h"
#include "support/sandbox.h"

namespace quendral::fuzz {
namespace {

bool run_archive(ByteView input) {
    const Sandbox sandbox;
    // The input goes to disk before the guard is set up, as game.rpg is not among the guard's
    // names.
    write_bytes("game.rpg", {input.begin(), input.end()});
    makedir("lumps");
    const WriteGuard guard({"g_debug.txt", "lumps/*"});

    examinefile({.temp_folder = "lumps", .folder = "./"}, "game.rpg");
    haslump("game.rpg", "*a?*.g*");
    unlump("game.rpg", "lumps");

    // Only the last lump can be padded, and by no more than the archive's size.
    std::int64_t unpacked = 0;
    for (const std::string& name : folder_names("lumps")) unpacked += filesize("lumps/" + name);
    // An input of 1000 bytes may unpack to 2000: at most 1000 of contents and 1000 of padding.
    if (unpacked > 2 * std::ssize(input)) fail("an archive that grows when it is unpacked");
    return true;
}

std::vector<Bytes> archive_seeds() {
    // A copy, so that the erasing leaves the shared lumps whole. Lumps over 100 bytes go, which
    // keeps the seed short. The last two seeds have names that point out of the target folder.
    Lumps small = base_lumps();
    std::erase_if(small, [](const auto& lump) { return lump.second.size() > 100; });
    return {archive_image(small), archive_image({{"browse.txt", small["browse.txt"]}}),
            archive_image({{"a", {}}, {"../b", {1}}}), archive_image({{"/tmp/c", {2, 3}}})};
}

bool run_bam(ByteView input) {
    constexpr std::size_t largest_midi = 64 << 20;
    examine_midi(input);  // a game may also bring MIDI songs of its own
    const std::optional<Bytes> midi = bam_to_midi(input);
    // Input that is no song is a normal outcome and not a finding.
    if (!midi) return true;
    // Tested before the result is examined, so that a runaway song is reported by its size, above
    // 64 MiB.
    if (midi->size() > largest_midi) fail("a song that grows without bounds");
    examine_midi(*midi);
    return true;
}

std::vector<Bytes> bam_seeds() {
    std::vector<Bytes> seeds;
    for (const auto& [name, contents] : base_lumps()) {
        // Songs are found by trying to convert every lump, whatever its name. Both forms become
        // seeds, as run_bam reads its input as MIDI too.
        if (const auto midi = bam_to_midi(contents)) seeds.insert(seeds.end(), {contents, *midi});
    }
    return seeds;
}

bool run_bmp(ByteView input) {
    constexpr const char* path = "picture.bmp";
    constexpr int page = 0;
    const Sandbox sandbox;
    write_bytes(path, {input.begin(), input.end()});
    const WriteGuard guard({"g_debug.txt", path});

    for (const BrowseMode mode :
         {BrowseMode::Sprites, BrowseMode::Backdrops, BrowseMode::MasterPalettes}) {
        examinefile({.mode = mode, .folder = "./"}, path);
    }
    MasterPalette palette{};
    std::array<int, 20> words{};
    loadbmppalette(path, palette);
    // The file's length picks the last argument, from 0 to 19, so the same input repeats the same
    // call: 45 bytes give 5.
    convertbmppalette(path, palette, words, static_cast<int>(input.size() % words.size()));
    loadbmp(palette, path, page);
    loadbmp4(path, 0, 0, page);
    // Three pixels from the right and bottom edges, so that a larger picture reaches past the
    // page.
    loadbmp4(path, page_width - 3, page_height - 3, page);
    clearbmpcolorcounts(path);
    return true;
}

Bytes bmp_file(int depth, int compression, const Bytes& pixels) {
    constexpr int headers_size = 54;
    constexpr int side = 16;
    // Four bytes a colour: 64 for depth 4, 1024 for depth 8, and no palette for depth 24. The
    // pixels' offset in the header counts it, so depth 4 gives 54 + 64 = 118.
    const int palette_size = depth <= 8 ? 4 << depth : 0;
    Bytes file = text_bytes("BM");
    append(file, word_bytes({0, 0, 0, 0, headers_size + palette_size, 0, 40, 0, side, 0, side, 0, 1,
                             depth, compression}));
    file = sized(file, headers_size);
    append(file, noise(depth, palette_size));
    append(file, pixels);
    return file;
}

std::vector<Bytes> bmp_seeds() {
    const Bytes runs{5, 0x12, 0, 3, 0x34, 0x50, 0, 0, 0, 2, 4, 4, 200, 0x67, 0, 1};
    // The uncompressed pixels fill 16 by 16 exactly: 128 bytes at 4 bits, 256 at 8 and 768 at 24.
    return {bmp_file(4, 0, noise(1, 128)), bmp_file(4, 2, runs), bmp_file(8, 0, noise(2, 256)),
            bmp_file(24, 0, noise(3, 768))};
}

}  // namespace

const Target archive_target{"archive", run_archive, archive_seeds};
const Target bam_target{"bam", run_bam, bam_seeds};
const Target bmp_target{"bmp", run_bmp, bmp_seeds};

}  // namespace quendral::fuzz
