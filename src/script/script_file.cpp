#include "script/script_file.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include <fmt/core.h>

#include "core/io/files.h"
#include "core/io/paths.h"
#include "core/io/words.h"
#include "core/util/numbers.h"
#include "core/util/text.h"
#include "script/errors.h"
#include "script/tree_check.h"

namespace quendral {
namespace {

constexpr int smallest_header = 2;  // the size itself; the local count may be the code's first word
constexpr int largest_header = 12;  // what follows is skipped
constexpr int newest_format = 2;

// Each generation of the compiler added a field; the header's size tells which are there.
struct Header {
    int size = 0;
    int locals = 0;
    int arguments = uncounted_arguments;
    int format = 0;
    int string_table = 0;  // bytes from the start of the file

    int word_size() const { return format > 0 ? 4 : 2; }
};

File open_script(int id) {
    const std::array paths{fmt::format("{}{}.vkz", tempdir, id),
                           fmt::format("{}{}.vkx", tempdir, id),
                           playfile(fmt::format("{}.vkx", id))};
    const auto* const found = std::ranges::find_if(paths, canreadfile);
    return found != paths.end() ? File::open_read(*found) : File();
}

Header read_header(File& file) {
    const std::vector<int> words = bytestowords(file.read_padded(largest_header));
    Header header{.size = words[0], .locals = larger(words[1], 0)};
    if (header.size >= 6) header.arguments = words[2];
    if (header.size >= 8) header.format = words[3];
    if (header.size == 10) header.string_table = words[4];
    if (header.size >= 12) header.string_table = joinwords(words[4], words[5]);
    return header;
}

ScriptCode read_code(File& file, const Header& header, int length) {
    ScriptCode code{.length = length, .locals = header.locals, .arguments = header.arguments};
    if (header.string_table != 0) {
        code.string_table = (header.string_table - header.size) / header.word_size();
    }

    file.seek(header.size);
    code.words = bytestowords(file.read_padded(length * header.word_size()));
    if (header.word_size() == 4) {
        for (int n = 0; n < length; ++n) {
            code.words[n] = joinwords(code.words[2 * n], code.words[2 * n + 1]);
        }
        code.words.resize(length);
    }
    code.words.resize(length + Statement::head_words);
    check_tree(code);
    return code;
}

}  // namespace

std::shared_ptr<const ScriptCode> read_script_file(int id) {
    File file = open_script(id);
    if (!file) {
        scripterr(fmt::format("script id {} does not exist", id));
        return nullptr;
    }
    const Header header = read_header(file);
    if (header.format > newest_format) {
        scripterr(fmt::format("script{} is in an unsupported format", formatint(id)));
        return nullptr;
    }
    const std::int64_t length = (file.size() - header.size) / header.word_size();
    if (length > max_script_words) {
        scripterr(fmt::format("Script {} exceeds maximum size", id));
        return nullptr;
    }
    // A header past the end leaves the code a negative length, which no memory can hold. One
    // too small to hold its own size would make the code start inside it, or before the file.
    if (header.size < smallest_header || header.size > file.size()) {
        scripterr("Could not allocate memory to load script");
        return nullptr;
    }
    try {
        return std::make_shared<ScriptCode>(read_code(file, header, static_cast<int>(length)));
    } catch (const std::bad_alloc&) {
        scripterr("Could not allocate memory to load script");
        return nullptr;
    }
}

}  // namespace quendral
