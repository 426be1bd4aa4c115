// Writing a Game out, as one file or unpacked.
#include <filesystem>
#include <stdexcept>

#include "core/util/text.h"
#include "gamebuilder/game.h"
#include "gamebuilder/packing.h"

namespace quendral {
namespace {

// Throws if the write fails, so no caller has to check a result.
void write_file(const std::string& path, const Bytes& contents) {
    if (!File::create(path).write(contents)) throw std::runtime_error("cannot write " + path);
}

}  // namespace

// The name ends with a zero byte, and the size follows as two 16-bit words, high word first: 70000
// becomes 1 and 4464.
Bytes lump_header(const std::string& name, int size) {
    Bytes header = text_bytes(uppercase(name) + '\0');
    append(header, word_bytes({size >> 16, size & 0xFFFF}));
    return header;
}

// There is no index, so a reader finds each lump by skipping the size of the one before.
Bytes archive_image(const Lumps& lumps) {
    Bytes image;
    for (const auto& [name, contents] : lumps) {
        append(image, lump_header(name, static_cast<int>(contents.size())));
        append(image, contents);
    }
    return image;
}

void write_archive(const Game& game, const std::string& path) {
    write_file(path, archive_image(build_lumps(game)));
}

// Files already in the folder under other names are left there.
void write_folder(const Game& game, const std::string& path) {
    const std::filesystem::path folder(path);
    std::filesystem::create_directories(folder);
    for (const auto& [name, contents] : build_lumps(game)) write_file(folder / name, contents);
}

}  // namespace quendral
