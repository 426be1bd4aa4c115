/*
 * Draws one tick's picture onto the draw page, from the back to the front: the map or a backdrop,
 * then the text box, title, menus, script strings and debugging displays. What is drawn later
 * covers what came before, so the order of the calls is the order of the layers. Drawing also
 * moves some state on, such as tile animations, the title's countdown and the harm flash, so it
 * should run once per tick.
 */
#include "world/map_screen.h"

#include <utility>

#include "core/ui/boxes.h"
#include "core/ui/colors.h"
#include "core/video/draw.h"
#include "core/video/font.h"
#include "core/video/pages.h"
#include "core/video/tile_layers.h"
#include "data/records/general.h"
#include "data/state/camera_position.h"
#include "data/state/current_map.h"
#include "data/state/script_memory.h"
#include "data/state/shown_box.h"
#include "data/state/tilesets.h"
#include "menus/menu_drawing.h"
#include "menus/menu_stack.h"
#include "script/debugger.h"
#include "world/figures.h"
#include "world/map_lumps.h"
#include "world/tag_viewer.h"
#include "world/text_box.h"

namespace quendral {
namespace {

void draw_ground(Overhead mode) {
    drawmaplayer(camerax, cameray, 0, mode, layertileset[0]->tiles(), drawpage, false);
}

void draw_upper_layer(int layer) {
    // Bit 0 stands for layer 1 and bit 1 for layer 2. The ground has no bit and is always drawn.
    if (!hasbit(gmap[MapField::LayersShown], layer - 1)) return;
    drawmaplayer(camerax, cameray, layer, Overhead::Include, layertileset[layer]->tiles(), drawpage,
                 true);
}

void draw_figures() {
    // Whoever is drawn second covers the other where they overlap.
    const bool npcs_on_top = gmap[MapField::NPCsOverHeroes] == 1;
    if (npcs_on_top) draw_party();
    draw_npcs();
    if (!npcs_on_top) draw_party();
}

void draw_map(PlayState& play) {
    const bool overhead = !suspended(Suspend::Overhead);
    settilemap(maptiles, mappass);
    // The ground is drawn in two passes: here without its overhead tiles, and after the figures
    // with those alone, so that they cover the heroes. While overhead is suspended, one pass below
    // the figures draws both kinds.
    draw_ground(overhead ? Overhead::Skip : Overhead::Include);
    draw_upper_layer(1);
    draw_figures();
    draw_upper_layer(2);
    if (overhead) draw_ground(Overhead::Only);
    // Comes after the last layer, so one picture never mixes two animation steps.
    steptileanims(layertileset);
    // Reading the flag clears it, so a flash lasts for one picture.
    if (std::exchange(play.harmflash, false)) {
        fillrect(0, 0, page_width, page_height, gmap[MapField::HarmFlash], drawpage);
    }
}

void draw_map_title(PlayState& play) {
    // A count of 3 shows the title for three ticks. A count above the map's own limit is dropped
    // to 0 without showing.
    if (inrange(play.titleticks, 1, gmap[MapField::TitleTicks])) {
        --play.titleticks;
        printcentered(play.maptitle, 160, 180, uicolors[Ui::Text], drawpage);
    } else {
        play.titleticks = 0;
    }
}

void draw_menus() {
    // From the bottom of the stack up, so the top menu covers the others.
    for (int slot = 0; slot <= menutop(); ++slot) {
        render_menu(menustack[slot], menustate[slot], drawpage);
    }
}

void draw_string_slots() {
    for (const StringSlot& string : strslot) {
        if (!string.style.has(StringStyle::Visible)) continue;
        if (string.style.has(StringStyle::Plain)) {
            settextcolors(string.color, string.background);
            printtext(string.text, string.x, string.y, drawpage);
        } else {
            printoutlined(string.text, string.x, string.y, string.color, drawpage);
        }
    }
}

void draw_debug_overlays(PlayState& play) {
    if (play.shownpcnums) draw_npc_debug();
    if (play.showtags) drawtagdebug();
    if (play.debugmode != debug_mode::off) script_debugger_view(play.debugmode, true);
}

}  // namespace

void draw_map_screen(PlayState& play) {
    if (gen[Gen::BoxBackdrop] == 0 && gen[Gen::ScriptBackdrop] == 0) {
        draw_map(play);
    } else {
        // While a backdrop shows, draw_map is skipped, so tile animations stand still and a harm
        // flash waits.
        copypage(map_backdrop_page, drawpage);
    }
    if (boxshown != box_closed) draw_text_box();
    draw_map_title(play);
    draw_menus();
    printoutlined(play.speedtext, 0, 190, uicolors[Ui::Text], drawpage);
    draw_string_slots();
    draw_debug_overlays(play);
}

}  // namespace quendral
