// The colours of the interface. Screens name a role; the game says which colour plays it.
#pragma once

#include "core/util/enum_array.h"

namespace quendral {

// A name ending in Blink alternates with the one before it.
enum class Ui {
    Background,
    MenuText,
    Disabled,
    Selected,
    SelectedBlink,
    SelectedDisabled,
    SelectedDisabledBlink,
    Highlight,
    HighlightBlink,
    ReadyMeter,
    ReadyMeterFull,
    HealthMeter,
    HealthMeterBlink,
    Text,
    Outline,
    Description,
    Gold,  // from here on the entries pair up as fill and border of box styles 0..15
    Shadow,
    BoxFill,
    BoxBorder,
    SecondBoxFill,
    SecondBoxBorder,
};
constexpr int ui_color_count = 48;
using UIColorTable = EnumArray<Ui, int, ui_color_count>;

inline UIColorTable uicolors;

inline int blinkcolor(Ui first, bool blink) {
    return uicolors[nth(first, blink ? 1 : 0)];
}

// A row of a list: blinking under the cursor, plain otherwise.
inline int rowcolor(bool selected, bool blink) {
    return selected ? blinkcolor(Ui::Selected, blink) : uicolors[Ui::MenuText];
}

void SetDefaultUIColors(UIColorTable& table);
void SetLegacyUIColors(UIColorTable& table);
void MatchUIColors(UIColorTable& table);

// The game's table for a master palette; the defaults when it has none.
void LoadUIColors(UIColorTable& table, int palette);
void SaveUIColors(const UIColorTable& table, int palette);

}  // namespace quendral
