// The status screen: a hero's stats, its elements and, where the game allows it, a new name.
#include <algorithm>
#include <span>

#include <fmt/format.h>

#include "battle/hero_rules.h"
#include "core/input/controls.h"
#include "core/ui/boxes.h"
#include "core/ui/colors.h"
#include "core/util/text.h"
#include "core/video/font.h"
#include "data/records/general.h"
#include "data/records/global_strings.h"
#include "data/state/inventory.h"
#include "data/state/party.h"
#include "menus/casting.h"
#include "menus/hero_row.h"
#include "menus/screen_frame.h"
#include "menus/screens.h"

namespace quendral {
namespace {

// The order matters: Use steps to the next value with nth and wraps to Stats after Rename.
enum class Page { Stats, Elements, Rename };
// Eleven lines of 10 pixels starting at y 62 end at 172, inside the box that reaches from 60 to
// 180.
constexpr int element_rows = 11;

// `traits`, `lists` and `element_lines` are derived from `hero` and are only right after rebuild
// has run for that hero.
struct StatusScreen {
    int hero = 0;  // a party slot
    Page page = Page::Stats;
    // Index of the first element line in view.
    int scroll = 0;
    Traits traits;
    std::vector<NamedSpellList> lists;
    std::vector<std::string> element_lines;

    StatNames names = load_stat_names();

    int line_count() const { return static_cast<int>(element_lines.size()); }
    // Compares the kind of each list and answers true at the first match, so a hero can have both
    // MP and level MP lists.
    bool has_list(SpellListKind kind) const {
        return std::ranges::find(lists, kind, &NamedSpellList::kind) != lists.end();
    }
};

// Lines are grouped by effect: weaknesses, then strengths, then absorbed elements. An element with
// several effects gets a line in each group.
std::vector<std::string> describe_elements(const Traits& traits, const StatNames& names) {
    std::vector<std::string> lines;
    const auto describe = [&](Trait first, const Caption& effect) {
        for (int element = 0; element < element_count; ++element) {
            // Steps from the first trait of an effect to the one for this element. It relies on
            // the traits of an effect standing next to each other in the order of the elements.
            if (!traits.has(nth(first, element))) continue;
            lines.push_back(globalstring(effect) + " " + names.elements[element]);
        }
    };
    describe(Trait::WeakTo, caption::weak_to);
    describe(Trait::StrongAgainst, caption::strong_to);
    describe(Trait::Absorbs, caption::absorbs);
    // A hero without such traits still gets one line, so the elements page is not left blank.
    if (lines.empty()) lines.push_back(globalstring(caption::no_elements));
    return lines;
}

// Call it at the start and after each change of hero. The lines come last because they are built
// from the traits just read.
void rebuild(StatusScreen& screen) {
    screen.lists = named_spell_lists(screen.hero, LoadHeroDef(party[screen.hero]));
    screen.traits = hero_element_bits(screen.hero);
    screen.element_lines = describe_elements(screen.traits, screen.names);
}

// Answers whether the screen stays open.
bool handle_keys(StatusScreen& screen) {
    if (pressed(Control::Cancel)) return false;
    if (pressed(Control::Use)) {
        screen.page = screen.page == Page::Rename ? Page::Stats : nth(screen.page, 1);
        playgamesound(Gen::CursorSound);
    }
    // The derived data is renewed before the scroll keys below, whose limit depends on the number
    // of lines.
    if (browse_heroes(screen.hero)) rebuild(screen);
    if (pressed(Control::Up)) {
        screen.scroll = larger(screen.scroll - 1, 0);
        playgamesound(Gen::CursorSound);
    }
    if (pressed(Control::Down)) {
        // The last line stops at the bottom of the page. Fifteen lines allow a scroll of up to 4;
        // eight lines fit as they are, and the inner `larger` turns -3 into 0.
        screen.scroll = smaller(screen.scroll + 1, larger(screen.line_count() - element_rows, 0));
        playgamesound(Gen::CursorSound);
    }
    return true;
}

void print(std::string_view text, int x, int y) {
    printoutlined(text, x, y, uicolors[Ui::Text], drawpage);
}

void draw_header(const StatusScreen& screen) {
    const std::string level_name = globalstring(caption::level);
    const int level = herostat[screen.hero].level;
    const Experience& experience = heroexp[screen.hero];
    centerbox(160, 36, 260, 40, 4, drawpage);
    print_label(heroname[screen.hero], 160, 20);

    // Centred as if no blank stood before the number.
    const int width = textwidth(level_name + std::to_string(level));
    print(level_name + formatint(level), 160 - width / 2, 30);
    // Shows what is still missing, not the total: 100 needed with 30 gathered reads 70.
    print_label(
        fmt::format("{} {} {} {}", experience.needed - experience.gathered,
                    globalstring(caption::experience), globalstring(caption::for_next), level_name),
        160, 40);
}

void draw_stats(const StatusScreen& screen) {
    centerbox(84, 120, 140, 120, 4, drawpage);
    // Begins at Attack and skips the stats before it; HP and MP have their place in the other box.
    // `y` lives in the loop header and moves down 10 pixels a stat.
    for (int y = 62; Stat stat : std::span(all_stats).subspan(ordinal(Stat::Attack))) {
        const std::string value = formatint(herostat[screen.hero].current[stat]);
        print(screen.names.stats[stat], 20, y);
        // Values are aligned on the right, ending at x 148.
        print(value, 148 - textwidth(value), y);
        y += 10;
    }
}

void draw_reserves(const StatusScreen& screen) {
    const auto draw_gauge = [&](Stat stat, int y) {
        print_label(screen.names.stats[stat], 236, y);
        print_label(stat_fraction(screen.hero, stat), 236, y + 10);
    };
    centerbox(236, 120, 140, 120, 4, drawpage);
    draw_gauge(Stat::HP, 65);
    // The two kinds of MP are shown independently, each only when the hero has a list that is paid
    // with it.
    if (screen.has_list(SpellListKind::MP)) draw_gauge(Stat::MP, 95);
    if (screen.has_list(SpellListKind::LevelMP)) {
        const std::span uses = levelmp[screen.hero];
        print_label(globalstring(caption::level) + " " + screen.names.stats[Stat::MP], 236, 125);
        // The levels are split over two lines to fit the box: with eight levels, the first four
        // stand above the last four. An odd number of levels would lose the middle one.
        print_label(fmt::to_string(fmt::join(uses.first(spell_levels / 2), "/")), 236, 135);
        print_label(fmt::to_string(fmt::join(uses.last(spell_levels / 2), "/")), 236, 145);
    }
    print_label(fmt::format("{} {}", gold, screen.names.money), 236, 167, uicolors[Ui::Gold]);
}

void draw_elements(const StatusScreen& screen) {
    // Stops at the end of the lines when fewer than a full page remain.
    const int end = smaller(screen.scroll + element_rows, screen.line_count());
    for (int line = screen.scroll; line < end; ++line) {
        print(screen.element_lines[line], 20, 62 + 10 * (line - screen.scroll));
    }
}

void draw(const StatusScreen& screen) {
    centercheckeredbox(160, 100, 304, 184, 1, drawpage);
    draw_header(screen);
    if (screen.page == Page::Stats) {
        draw_stats(screen);
        draw_reserves(screen);
        // The stats page has two boxes side by side. The other pages share one wide box, which
        // stays empty on the rename page.
        return;
    }
    centerbox(160, 120, 292, 120, 4, drawpage);
    if (screen.page == Page::Elements) draw_elements(screen);
}

// The name entry opens over the page just drawn, and then the stats come back.
void rename_when_allowed(StatusScreen& screen) {
    if (screen.page != Page::Rename || !screen.traits.has(Trait::RenameFromStatus)) return;
    renamehero(screen.hero);
    screen.page = Page::Stats;
}

}  // namespace

void status_screen(int slot) {
    ScreenFrame frame;
    StatusScreen screen{.hero = slot};
    // Fills the lists, traits and lines that the first frame already reads.
    rebuild(screen);
    enter_screen();
    run_screen(
        frame, [&] { return handle_keys(screen); },
        [&] {
            draw(screen);
            rename_when_allowed(screen);
        });
    playgamesound(Gen::CancelSound);
    clear_use_and_cancel();
}

}  // namespace quendral
