// The box in which the player types a hero's name.
#include <utility>

#include "core/input/controls.h"
#include "core/input/keyboard.h"
#include "core/input/timing.h"
#include "core/ui/boxes.h"
#include "core/ui/colors.h"
#include "core/ui/entry.h"
#include "core/util/text.h"
#include "core/video/font.h"
#include "core/video/palette.h"
#include "data/host.h"
#include "data/records/general.h"
#include "data/records/global_strings.h"
#include "data/state/party.h"
#include "menus/screen_frame.h"

namespace quendral {
namespace {

constexpr int default_name_length = 16;

void draw_name(const std::string& name, int bar_length) {
    const std::string bar(bar_length, ' ');
    printcentered(globalstring(caption::name_the_hero), 160, 90, uicolors[Ui::Text], drawpage);
    settextcolors(uicolors[Ui::Highlight], uicolors[Ui::Highlight]);
    printtext(bar, centertext(bar, 161), 101, drawpage);
    printcentered(name, 160, 100, uicolors[Ui::MenuText], drawpage);
}

// Cancel only undoes the typing: the hero has to end up with some name.
void type_name(std::string& name, int max_length) {
    const std::string old_name = name;
    setkeys();
    while (true) {
        begin_frame();
        centerbox(160, 100, 168, 32, 1, drawpage);
        // Space is a use key too, but here it types a blank.
        if (pressed(Control::Use) && !keydown(Key::Space)) return;
        if (pressed(Control::Cancel)) name = old_name;
        edittext(name, max_length);
        draw_name(name, larger(max_length, textlength(old_name)));
        flippages();
        dowait();
    }
}

}  // namespace

void renamehero(int slot) {
    const int max_length = LoadHeroDef(party[slot]).max_name_length;
    // With the joystick on, no key combination starts its calibration in the middle of a name.
    const int joystick_was = std::exchange(gen[Gen::JoystickOn], 1);
    copypage(drawpage, viewpage);
    presentpage(viewpage);
    const bool was_dark = !fadedin;
    if (was_dark) fadein();

    type_name(heroname[slot], max_length == 0 ? default_name_length : max_length);

    playgamesound(Gen::AcceptSound);
    gen[Gen::JoystickOn] = joystick_was;
    if (was_dark) fadeout(0, 0, 0);
}

}  // namespace quendral
