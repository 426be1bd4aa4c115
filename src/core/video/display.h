// The display backend: scales pages into the window and passes its input back in page pixels.
#pragma once

#include <bitset>
#include <optional>
#include <string>
#include <string_view>

#include "core/input/joystick.h"
#include "core/video/pages.h"
#include "core/video/palette.h"
#include "platform/input.h"

namespace quendral {

struct JoyReading {
    int buttons = 0;
    int x = 0;  // -100..100
    int y = 0;
};

// Options count only until the display is open.
bool gfxsetoption(std::string_view name, int value);
std::string gfxoptionhelp();

// With no display to open, says so on the console and ends the program.
void gfxopen();
void gfxclose();
void gfxpresent(const VideoPage& picture);
void gfxsetpalette(const MasterPalette& palette);

// Whether the backend has written the screenshot itself. This one never does.
bool gfxscreenshot(const std::string& path, int page);

void gfxsetwindowed(bool windowed);
void gfxtogglewindowed();
void gfxsettitle(const std::string& title);

void togglefullscreen();
void setwindowtitle(const std::string& title);

void gfxinitinput();
void gfxpollevents();
std::bitset<scancode_count> gfxscankeys();

// 0: there is a mouse.
int gfxmousestatus();

// The last good reading while the pointer is elsewhere. Any thread.
platform::MouseReading gfxgetmouse();
void gfxsetmouse(int x, int y);
void gfxmouserect(int x_min, int x_max, int y_min, int y_max);

std::optional<JoyReading> gfxreadjoy(int number);

// Into the record's position and buttons, which stay when the joystick does not answer.
bool gfxreadjoystate(JoyConfig& config, int number);

}  // namespace quendral
