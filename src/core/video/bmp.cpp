/*
 * Moves pixels and palettes between BMP files and video pages or palette tables. The readers start
 * with open_bmp, which takes both headers in one read and leaves a depth of 0 for anything else,
 * so a check of the depth also turns away files that are not BMP. Uncompressed pixels then come
 * through read_row, which hides the bottom-up storage, and 4-bit pixels are drawn through Canvas,
 * which does the clipping. Saving builds the whole file in memory before it is written.
 */
#include "core/video/bmp.h"

#include <array>
#include <cstdint>
#include <span>
#include <utility>

#include "core/io/file.h"
#include "core/util/numbers.h"
#include "core/video/display.h"
#include "core/video/draw.h"

namespace quendral {
namespace {

// A little-endian number in the two headers.
struct Field {
    // From the start of the file, so one buffer of 54 bytes serves for both headers.
    int offset;
    int size;
};
namespace field {
constexpr Field magic{0, 2};
constexpr Field file_size{2, 4};
constexpr Field pixels_offset{10, 4};
constexpr Field info_size{14, 4};
constexpr Field width{18, 4};
constexpr Field height{22, 4};
constexpr Field planes{26, 2};
constexpr Field depth{28, 2};
constexpr Field compression{30, 4};
constexpr Field pixels_size{34, 4};
constexpr Field x_resolution{38, 4};
constexpr Field y_resolution{42, 4};
constexpr Field colors_used{46, 4};
constexpr Field colors_important{50, 4};
}  // namespace field

// The first character is in the low byte, giving 0x4D42, to match what get_field makes of the
// bytes "BM".
constexpr int bmp_magic = 'B' | 'M' << 8;
constexpr int headers_size = 54;
constexpr int palette_entry_size = 4;
constexpr int pixels_per_metre = 2834;  // 72 to the inch
constexpr int uncompressed = 0;
constexpr int run_length_4 = 2;

// Goes from the last byte down to the first, so the first ends up lowest: 36 04 00 00 in hex gives
// 0x436, which is 1078.
std::uint32_t get_field(std::span<const std::uint8_t> bytes, Field where) {
    std::uint32_t value = 0;
    for (int i = where.size - 1; i >= 0; --i) value = value << 8 | bytes[where.offset + i];
    return value;
}

// `bytes` must already reach past the field, since nothing is appended here.
void put_field(Bytes& bytes, Field where, int value) {
    for (int i = 0; i < where.size; ++i) bytes[where.offset + i] = value >> 8 * i;
}

// An open file with its headers read. What is not a BMP file has a depth of 0.
struct Bmp {
    File file;
    bool recognised = false;
    BmpInfo info;
    std::int64_t pixels_offset = 0;
};

// Leaves the file just past the headers, at byte 54, which is where readbmppalette goes on
// reading.
Bmp open_bmp(const std::string& path) {
    Bmp bmp{File::open_read(path)};
    // Zeroed, so that a short file leaves zeros in the fields it lacks, and an empty one fails the
    // magic test below.
    std::array<std::uint8_t, headers_size> headers{};
    bmp.file.read(headers);
    if (get_field(headers, field::magic) != bmp_magic) return bmp;

    // A width or height can come out negative, in which case the loaders draw nothing.
    const auto number = [&](Field where) { return static_cast<int>(get_field(headers, where)); };
    bmp.recognised = true;
    bmp.info = {number(field::depth), number(field::width), number(field::height),
                number(field::compression)};
    // Kept unsigned in 64 bits, so a large offset does not turn negative.
    bmp.pixels_offset = get_field(headers, field::pixels_offset);
    return bmp;
}

// The bytes of the first `width` pixels of an uncompressed row, or as many as the file holds. Rows
// count from the top, but are stored from the bottom, each padded to a multiple of four bytes.
Bytes read_row(Bmp& bmp, int row, int width) {
    // Rounded up to units of 32 bits: 5 pixels of 24 bits are 120 bits, so (120 + 31) / 32 = 4
    // units, or 16 bytes.
    const std::int64_t row_size = (std::int64_t{bmp.info.width} * bmp.info.depth + 31) / 32 * 4;
    const int rows_before = bmp.info.height - 1 - row;
    // The width is tested first: once it is above 0, and with a depth the callers have checked,
    // row_size is at least 4 and can be divided by. A row that would start beyond the end of the
    // file is given up before the seek.
    if (width <= 0 || rows_before > bmp.file.size() / row_size) return {};
    Bytes bytes((std::int64_t{width} * bmp.info.depth + 7) / 8);
    bmp.file.seek(bmp.pixels_offset + rows_before * row_size);
    // A file cut short yields a shorter row, and the callers count their pixels from its size.
    bytes.resize(bmp.file.read(bytes));
    return bytes;
}

// Blue is stored first, in 24-bit pixels and palette entries alike.
PaletteEntry color_at(std::span<const std::uint8_t> bytes, int offset) {
    return {.red = bytes[offset + 2], .green = bytes[offset + 1], .blue = bytes[offset]};
}

int nearest(const MasterPalette& palette, PaletteEntry color) {
    return nearestcolor(palette, color.red, color.green, color.blue);
}

// The left pixel of two is in the high half: 0xA7 is colour 10, then colour 7.
int nibble(int byte, std::int64_t position) {
    return position % 2 == 0 ? byte >> 4 : byte & 0xF;
}

// Where a 4-bit picture goes, and its size once cut to the page.
struct Canvas {
    VideoPage& pixels;
    Point corner;
    int width = 0;
    int height = 0;

    void put(std::int64_t column, std::int64_t row, int color) const {
        // A column needs no lower bound, as both decoders start at 0 and go up. A row needs both:
        // run-length data can climb past the top, and it starts below the canvas when the picture
        // is too tall for the page.
        if (column >= width || row < 0 || row >= height) return;
        pixels[pixelindex(corner.x, corner.y) + row * page_width + column] = color;
    }
};

void readbmp4raw(Bmp& bmp, const Canvas& canvas) {
    for (int row = 0; row < canvas.height; ++row) {
        const Bytes bytes = read_row(bmp, row, canvas.width);
        // An odd width leaves half a byte over: 5 pixels take 3 bytes, and put drops the sixth
        // colour.
        for (int column = 0; column < 2 * std::ssize(bytes); ++column) {
            canvas.put(column, row, nibble(bytes[column / 2], column));
        }
    }
}

void readbmp4rle(Bmp& bmp, const Canvas& canvas) {
    enum Escape { EndOfLine, EndOfPicture, Move };
    std::int64_t column = 0;
    std::int64_t row = std::int64_t{bmp.info.height} - 1;
    std::array<std::uint8_t, 2> pair{};
    const auto next_pair = [&] { return bmp.file.read(pair) == pair.size(); };

    bmp.file.seek(bmp.pixels_offset);
    while (next_pair()) {
        // A copy, because the literal branch reads new pairs over this one while it still needs
        // `value`.
        const auto [count, value] = pair;
        if (count > 0) {
            // The two halves of the byte alternate along the run: 5 and 0x12 give 1 2 1 2 1.
            for (int i = 0; i < count; ++i) canvas.put(column++, row, nibble(value, i));
        } else if (value == EndOfLine) {
            column = 0;
            --row;
        } else if (value == EndOfPicture) {
            return;
        } else if (value == Move) {
            if (!next_pair()) return;
            // Pixels jumped over keep what the page already showed.
            column += pair[0];
            row -= pair[1];
        } else {  // that many pixels as they are, padded to whole pairs of bytes
            // A pair holds four pixels, so a new one is read at i = 0, 4, 8 and so on. Five pixels
            // take two pairs, with the last three halves unused.
            for (int i = 0; i < value && (i % 4 != 0 || next_pair()); ++i) {
                canvas.put(column++, row, nibble(pair[i / 2 % 2], i));
            }
        }
    }
}

}  // namespace

// Asks `recognised` rather than the depth, since a header with the right magic may itself hold a
// depth of 0.
std::optional<BmpInfo> readbmpinfo(const std::string& path) {
    const Bmp bmp = open_bmp(path);
    return bmp.recognised ? std::optional(bmp.info) : std::nullopt;
}

bool savepagebmp(const std::string& path, int page, const MasterPalette& palette) {
    if (gfxscreenshot(path, page)) return true;

    constexpr int colors = std::tuple_size_v<MasterPalette>;
    // With 256 colours this is 54 + 256 * 4 = 1078.
    constexpr int pixels_offset = headers_size + colors * palette_entry_size;
    constexpr int pixels_size = page_width * page_height;
    constexpr std::pair<Field, int> headers[] = {
        {field::magic, bmp_magic},
        {field::file_size, pixels_offset + pixels_size},
        {field::pixels_offset, pixels_offset},
        {field::info_size, headers_size - field::info_size.offset},
        {field::width, page_width},
        {field::height, page_height},
        {field::planes, 1},
        {field::depth, 8},
        {field::compression, uncompressed},
        {field::pixels_size, pixels_size},
        {field::x_resolution, pixels_per_metre},
        {field::y_resolution, pixels_per_metre},
        {field::colors_used, colors},
        {field::colors_important, colors},
    };
    // Full size from the start, as put_field needs; palette and pixels are then appended in file
    // order.
    Bytes bytes(headers_size);
    for (const auto& [where, value] : headers) put_field(bytes, where, value);
    for (const PaletteEntry& color : palette) {
        bytes.insert(bytes.end(), {color.blue, color.green, color.red, 0});
    }
    // The bottom row goes first, as read_row expects. No padding is added, which is right as long
    // as page_width is a multiple of four.
    for (int y = page_height - 1; y >= 0; --y) {
        const auto row = std::span(videopage(page)).subspan(pixelindex(0, y), page_width);
        bytes.insert(bytes.end(), row.begin(), row.end());
    }
    return replacefile(path, bytes);
}

void clearbmpcolorcounts(const std::string& path) {
    File file = File::open_update(path);
    for (const Field count : {field::colors_used, field::colors_important}) {
        file.seek(count.offset);
        file.write(Bytes(count.size));
    }
}

void loadbmp(const MasterPalette& palette, const std::string& path, int page) {
    Bmp bmp = open_bmp(path);
    if ((bmp.info.depth != 8 && bmp.info.depth != 24) || bmp.info.compression != uncompressed) {
        return;
    }
    VideoPage& pixels = selectpage(page);
    const int pixel_size = bmp.info.depth / 8;
    for (int y = 0; y < smaller(bmp.info.height, page_height); ++y) {
        const Bytes row = read_row(bmp, y, smaller(bmp.info.width, page_width));
        // Whole pixels alone are drawn: 10 bytes of a 24-bit row cut short give 3.
        for (int x = 0; x < std::ssize(row) / pixel_size; ++x) {
            pixels[pixelindex(x, y)] =
                pixel_size == 1 ? row[x] : nearest(palette, color_at(row, x * pixel_size));
        }
    }
}

void loadbmp4(const std::string& path, int x, int y, int page) {
    Bmp bmp = open_bmp(path);
    // With the corner on the page, the room to its right and below, worked out next, is at least
    // one pixel.
    if (bmp.info.depth != 4 || !onpage(x, y)) return;
    const Canvas canvas{selectpage(page),
                        {x, y},
                        smaller(bmp.info.width, page_width - x),
                        smaller(bmp.info.height, page_height - y)};
    if (bmp.info.compression == uncompressed) readbmp4raw(bmp, canvas);
    if (bmp.info.compression == run_length_4) readbmp4rle(bmp, canvas);
}

void loadbmppalette(const std::string& path, MasterPalette& palette) {
    constexpr int side = 16;
    constexpr int pixel_size = 3;
    Bmp bmp = open_bmp(path);
    if (bmp.info.depth != 24 || bmp.info.width != side || bmp.info.height != side) return;
    for (int y = 0; y < side; ++y) {
        const Bytes row = read_row(bmp, y, side);
        for (int x = 0; x < std::ssize(row) / pixel_size; ++x) {
            // Column 3 of row 2 sets entry 2 * 16 + 3 = 35.
            palette[y * side + x] = color_at(row, x * pixel_size);
        }
    }
}

int readbmppalette(const std::string& path, MasterPalette& palette) {
    Bmp bmp = open_bmp(path);
    if (bmp.info.depth == 4 || bmp.info.depth == 8) {
        // 4 << 4 is 64 bytes for 16 colours, 4 << 8 is 1024 for 256. Entries that a short file
        // does not supply keep their old colours.
        Bytes bytes(palette_entry_size << bmp.info.depth);
        const int count = bmp.file.read(bytes) / palette_entry_size;
        for (int i = 0; i < count; ++i) palette[i] = color_at(bytes, i * palette_entry_size);
    }
    return bmp.info.depth;
}

void convertbmppalette(const std::string& path, const MasterPalette& master, Words words,
                       int start) {
    MasterPalette colors{};
    const int depth = readbmppalette(path, colors);
    // A negative start has to be refused before the remainder and the unsigned index below are
    // formed from it.
    if ((depth != 4 && depth != 8) || start < 0) return;
    for (int i = 0; i < 1 << depth; ++i) {
        // Counted from the low byte of words[start]. At depth 4 with a start of 5, colour 0 is
        // byte 1, the high half of word 5, and colour 1 is byte 2, the low half of word 6.
        const int byte = start % 2 + i;
        const auto word = static_cast<std::size_t>(start) + (depth == 8 ? i : byte / 2);
        // Words already written stay when the space runs out.
        if (word >= words.size()) return;
        const int index = nearest(master, colors[i]);
        if (depth == 8) {
            words[word] = index;
        } else if (byte % 2 == 0) {
            words[word] = (words[word] & 0xFF00) | index;
        } else {
            words[word] = (words[word] & 0xFF) | index << 8;
        }
    }
}

}  // namespace quendral
