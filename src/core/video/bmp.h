// BMP files. A reader given a file that is missing, or of a kind it does not read, changes nothing.
#pragma once

#include <optional>
#include <string>

#include "core/io/words.h"
#include "core/video/palette.h"

namespace quendral {

struct BmpInfo {
    int depth = 0;  // bits per pixel
    int width = 0;
    int height = 0;
    int compression = 0;
};

// Nothing unless the file starts with "BM".
std::optional<BmpInfo> readbmpinfo(const std::string& path);

// An 8-bit picture. False when the file could not be written.
bool savepagebmp(const std::string& path, int page, const MasterPalette& palette);

// Blanks the header's counts of colours used and important; 0 stands for all of them.
void clearbmpcolorcounts(const std::string& path);

// The top left of a picture: at 8 bits its indices as they are, at 24 the nearest in `palette`.
void loadbmp(const MasterPalette& palette, const std::string& path, int page);

// The colour numbers of a 4-bit picture, plain or run-length coded, with its top left at (x, y),
// which must be on the page.
void loadbmp4(const std::string& path, int x, int y, int page);

// The pixels of a 24-bit picture of 16x16, from the top row down.
void loadbmppalette(const std::string& path, MasterPalette& palette);

// The 16 or 256 colours of a 4-bit or 8-bit file. Answers the depth of any BMP file, else 0.
int readbmppalette(const std::string& path, MasterPalette& palette);

// The nearest entries of `master` to those colours, from words[start] on: 256 of them one to a
// word, 16 two to a word, beginning in the high byte when `start` is odd.
void convertbmppalette(const std::string& path, const MasterPalette& master, Words words,
                       int start);

}  // namespace quendral
