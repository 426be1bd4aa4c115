// Laying out and drawing menus.
#pragma once

#include <span>
#include <string>

#include "core/ui/entry.h"
#include "data/records/menu.h"

namespace quendral {

struct MenuBox {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const MenuBox&) const = default;
};

// Worked out anew for every frame, since tags and scripts change a menu while it is open.
MenuBox layout_menu(const MenuDef& menu);
void render_menu(const MenuDef& menu, MenuView& view, int page);

int visible_item_count(const MenuDef& menu);
void reset_menu_view(MenuView& view, const MenuDef& menu);
std::string item_caption_text(const MenuEntry& item, const MenuDef& menu);

// A plain list of texts.
void draw_string_menu(std::span<const std::string> texts, const MenuView& view, int x, int y,
                      int page, bool outlined, bool no_selection);

}  // namespace quendral
