/*
 * Turns a menu definition and its view into a box, a scroll bar and rows of captions, and draws
 * plain text lists as well. render_menu lays the box out first and hands it to the scroll bar and
 * the items, which position themselves from it. Captions come from item_caption_text for measuring
 * and drawing alike, so that the width fits what is shown. The view should have been through
 * reset_menu_view, which sets its last item, page size, cursor and top from the menu.
 */
#include "menus/menu_drawing.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/ui/boxes.h"
#include "core/ui/colors.h"
#include "core/util/text.h"
#include "core/video/draw.h"
#include "core/video/font.h"
#include "data/records/general.h"
#include "data/records/global_strings.h"
#include "script/script_names.h"
#include "script/text_codes.h"
#include "world/song.h"

namespace quendral {
namespace {

constexpr int row_height = 10;
constexpr int align_left = -1;
constexpr int align_center = 0;
constexpr int align_right = 1;

// One flag for all string menus, flipped by each draw_string_menu call, so they blink at the pace
// of the calls.
bool string_menu_blink = false;

int padding(const MenuDef& menu) {
    return menu.border + 8;
}

// How far the box moves left or up from its anchor point: a width of 100 gives 0, 50 or 100 for
// left, center and right.
int anchor_shift(int anchor, int size) {
    if (anchor == align_center) return size / 2;
    return anchor == align_right ? size : 0;
}

Point caption_point(const MenuDef& menu, const MenuBox& box, std::string_view text, int row) {
    const int y = box.y + padding(menu) + row_height * row;
    const int width = textwidth(text);
    switch (menu.alignment) {
        case align_left: return {box.x + padding(menu), y};
        // Halves are kept until the final rounding. A 40 pixel text in a box 100 wide at x 10
        // starts at 10 + 50 - 20 = 40.
        case align_center: return {roundint(box.x + box.width / 2.0L - width / 2.0L), y};
        case align_right: return {box.x + box.width - padding(menu) - width, y};
        // An unknown alignment starts at the page's left edge, not the box's.
        default: return {0, y};
    }
}

std::string screen_item_caption(SpecialScreen screen) {
    switch (screen) {
        case SpecialScreen::Items: return globalstring(caption::items);
        case SpecialScreen::Spells: return globalstring(caption::spells);
        case SpecialScreen::Status: return globalstring(caption::status);
        case SpecialScreen::Equip: return globalstring(caption::equip);
        case SpecialScreen::Order: return globalstring(caption::order);
        case SpecialScreen::Team: return globalstring(caption::team);
        case SpecialScreen::OrderOrTeam:
            // The same option decides in open_screen which screen opens, so the caption and the
            // screen agree.
            return globalstring(gameoption(GameOption::TeamInsteadOfOrder) ? caption::team
                                                                           : caption::order);
        case SpecialScreen::MapIfAllowed:
        case SpecialScreen::Map: return globalstring(caption::map);
        case SpecialScreen::SaveIfAllowed:
        case SpecialScreen::Save: return globalstring(caption::save);
        case SpecialScreen::Load: return "Load";
        case SpecialScreen::Quit: return globalstring(caption::quit);
        case SpecialScreen::Volume: return globalstring(caption::volume);
    }
    // Reached when the number cast to SpecialScreen matches no case.
    return "";
}

std::string default_caption(const MenuEntry& item) {
    switch (item.type) {
        case MenuItemType::Screen:
            return screen_item_caption(static_cast<SpecialScreen>(item.subtype));
        case MenuItemType::Menu: return fmt::format("Menu {}", item.subtype);
        case MenuItemType::TextBox: return fmt::format("Text Box {}", item.subtype);
        case MenuItemType::Script: return scriptdisplayname(item.subtype, Lookup::Trigger);
        default: return "";
    }
}

void draw_scroll_bar(const MenuDef& menu, const MenuBox& box, const MenuView& view, int page) {
    const int count = visible_item_count(menu);
    // There is something to scroll to if rows are hidden above the view or below it. The test for
    // zero items in the next line also protects the division.
    const bool scrolls = view.top > 0 || view.top + view.page_size < view.last;
    if (!scrolls || count == 0 || menu.flags.has(MenuFlag::NoScrollBar)) return;

    const int x = box.x + box.width - 6;
    const int y = box.y + 2;
    const int height = box.height - 4;
    // The height that stands for one item. For 20 items in 100 pixels it is 5: with `top` 4 and
    // `page_size` 9, the bar starts 20 pixels down and is 50 long.
    const long double unit = static_cast<long double>(height) / count;
    fillrect(x, y, 4, height, uicolors[Ui::Background], page);
    fillrect(x, roundint(y + unit * view.top), 4, roundint(unit * (view.page_size + 1)),
             styleborder(menu.box_style), page);
}

int item_color(const MenuDef& menu, const MenuView& view, int slot) {
    const bool disabled = menu.items[slot].disabled;
    // Only the active menu marks its cursor; in one that lies under another, the same item looks
    // like its neighbours.
    if (view.active && slot == view.cursor) {
        return blinkcolor(disabled ? Ui::SelectedDisabled : Ui::Selected, view.blink);
    }
    if (disabled) return uicolors[Ui::Disabled];
    return menu.text_color != 0 ? menu.text_color : uicolors[Ui::MenuText];
}

void draw_items(const MenuDef& menu, const MenuBox& box, const MenuView& view, int page) {
    // `page_size` is one less than the number of rows, hence the `<=`.
    for (int row = 0; row <= view.page_size; ++row) {
        const int slot = view.top + row;
        // The first slot without a visible item ends the list, so items are drawn only up to the
        // first gap.
        if (!inrange(slot, 0, menu_slots - 1) || !menu.items[slot].visible()) return;
        const std::string text = item_caption_text(menu.items[slot], menu);
        const auto [x, y] = caption_point(menu, box, text, row);
        // The volume bar is drawn before the caption so that the text lies on top. It grows 3
        // pixels with each step of musicvol, so 10 gives 30.
        if (menu.items[slot].opens(SpecialScreen::Volume)) {
            drawstylebox(x, y, 3 * musicvol, row_height, menu.box_style, page);
        }
        printoutlined(text, x, y, item_color(menu, view, slot), page);
    }
}

}  // namespace

MenuBox layout_menu(const MenuDef& menu) {
    const int margins = 2 * padding(menu);
    int characters = larger(menu.min_width, 0);
    for (const MenuEntry& item : menu.items) {
        // Hidden items count, so that the menu keeps its width when they appear.
        if (item.exists) characters = larger(characters, textlength(item_caption_text(item, menu)));
    }
    // With a char_width of 8, ten characters and no border make 80 + 16 = 96. Both sizes are cut
    // to the page.
    const int width = smaller(char_width * characters + margins, page_width);
    int height = smaller(row_height * visible_item_count(menu) + margins, page_height);
    // A max_rows of 0 sets no limit; otherwise a longer list keeps this height and scrolls.
    if (menu.max_rows > 0) height = smaller(height, row_height * menu.max_rows + margins);
    // Offsets count from the middle of the page, so a centered anchor with offset 0 centers the
    // box.
    return {menu.offset.x - anchor_shift(menu.anchor.x, width) + page_width / 2,
            menu.offset.y - anchor_shift(menu.anchor.y, height) + page_height / 2, width, height};
}

void render_menu(const MenuDef& menu, MenuView& view, int page) {
    const MenuBox box = layout_menu(menu);
    if (!menu.flags.has(MenuFlag::NoBox)) {
        drawstylebox(box.x, box.y, box.width, box.height, menu.box_style, page,
                     menu.flags.has(MenuFlag::Translucent));
    }
    draw_scroll_bar(menu, box, view, page);
    // Flipped once per drawing, before the items read it, so that all rows share one phase.
    view.blink = !view.blink;
    draw_items(menu, box, view, page);
}

int visible_item_count(const MenuDef& menu) {
    return static_cast<int>(std::ranges::count_if(menu.items, &MenuEntry::visible));
}

void reset_menu_view(MenuView& view, const MenuDef& menu) {
    // An empty menu gets -1 here, and so does its cursor below; whoever indexes the items by the
    // cursor has to check for that.
    view.last = visible_item_count(menu) - 1;
    view.page_size = (menu.max_rows == 0 ? menu_slots : menu.max_rows) - 1;
    view.cursor = smaller(larger(view.cursor, 0), view.last);
    // Keeps the last page full: 12 items in 5 rows give a last item of 11, a page size of 4, and a
    // top of at most 7.
    view.top = clampint(view.top, 0, larger(view.last - view.page_size, 0));
}

std::string item_caption_text(const MenuEntry& item, const MenuDef& menu) {
    std::string text =
        expand_text_codes(item.caption.empty() ? default_caption(item) : item.caption);
    const int limit = menu.max_caption_length;
    // The limit applies after the codes are expanded. Cut to 4, "Potion" becomes "Poti", or "tion"
    // when aligned right, where the end is kept.
    if (limit <= 0 || textlength(text) <= limit) return text;
    return text.substr(menu.alignment == align_right ? textlength(text) - limit : 0, limit);
}

void draw_string_menu(std::span<const std::string> texts, const MenuView& view, int x, int y,
                      int page, bool outlined, bool no_selection) {
    string_menu_blink = !string_menu_blink;
    for (int i = view.top; i <= smaller(view.top + view.page_size, view.last); ++i) {
        const int color = rowcolor(i == view.cursor && !no_selection, string_menu_blink);
        const int row_y = y + char_height * (i - view.top);
        if (outlined) {
            printoutlined(texts[i], x, row_y, color, page);
        } else {
            // printtext takes no colour of its own, so it has to be set before each row.
            settextcolors(color, 0);
            printtext(texts[i], x, row_y, page);
        }
    }
}

}  // namespace quendral
