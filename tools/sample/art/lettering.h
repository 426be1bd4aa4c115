// Words painted into a backdrop.
#pragma once

#include <string_view>

#include "core/video/font.h"
#include "sample/art/canvas.h"

namespace quendral::sample {

// In large gilded capitals, of which there are only those of "LANTERN" and "THE END".
void draw_heading(Canvas& picture, std::string_view text, int left, int top);

void draw_caption(Canvas& picture, const Font8x8& glyphs, std::string_view text, int centre,
                  int top);

}  // namespace quendral::sample
