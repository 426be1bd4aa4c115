/*
 * Runs the browser as a loop of its own and hands back the chosen path. The entry point lists the
 * drives, opens the starting folder and then repeats one cycle: read the keys, draw the rows, flip
 * the pages. The loop ends once an answer is set, be it a path or the empty string of Esc. A
 * rebuilt list or a jump marks the info line stale, and the next pass over the keys describes the
 * row under the cursor and starts its preview.
 */
#include "core/ui/browser.h"

#include <filesystem>
#include <optional>

#include <fmt/core.h>

#include "core/audio/music.h"
#include "core/audio/sound.h"
#include "core/input/keyboard.h"
#include "core/input/timing.h"
#include "core/io/files.h"
#include "core/io/paths.h"
#include "core/ui/boxes.h"
#include "core/ui/browser_list.h"
#include "core/ui/colors.h"
#include "core/ui/entry.h"
#include "core/util/numbers.h"
#include "core/util/text.h"
#include "core/util/version.h"
#include "core/video/draw.h"
#include "core/video/font.h"
#include "core/video/palette.h"

namespace quendral {
namespace {

constexpr int row_height = 9;
constexpr int row_chars = 38;

// Where the browser was left, for callers that keep no folder of their own.
std::string browsefolder;

struct Browser {
    BrowseList list;
    std::string info;
    // Tells handle_keys to refill `info` from the cursor's row. A message that must stay on screen
    // is written with this false, or the next frame would replace it.
    bool info_is_stale = true;
    int preview_slot = none;
    // No value while the browser runs. Esc gives "", which is an answer too, so test for presence
    // and not for emptiness.
    std::optional<std::string> answer;

    // Needs a cursor that lies inside `rows`, so after dropping rows, rebuild before calling this.
    const BrowseEntry& row() const { return list.rows[list.cursor]; }
};

struct RowColors {
    Ui text;
    Ui background;
};

RowColors colors_of(BrowseKind kind) {
    switch (kind) {
        case BrowseKind::Drive: return {Ui::MenuText, Ui::Highlight};
        case BrowseKind::Root:
        case BrowseKind::PathComponent: return {Ui::BoxBorder, Ui::Disabled};
        case BrowseKind::Subfolder: return {Ui::BoxBorder, Ui::Background};
        case BrowseKind::File: return {Ui::MenuText, Ui::Background};
        default: return {Ui::Disabled, Ui::Background};
    }
}

std::string describe(const BrowseEntry& row) {
    switch (row.kind) {
        case BrowseKind::Drive: return "Drive";
        case BrowseKind::Root: return "Root";
        case BrowseKind::PathComponent: return "Directory";
        case BrowseKind::Subfolder: return "Subdirectory";
        default: return row.info;
    }
}

bool previews_songs(BrowseMode mode) {
    return mode == BrowseMode::BamSongs || mode == BrowseMode::Songs;
}

void stop_preview_sound(Browser& browser) {
    if (browser.preview_slot == none) return;
    freesfxslot(browser.preview_slot);
    browser.preview_slot = none;
}

void preview(Browser& browser) {
    const bool song = previews_songs(browser.list.mode);
    if (!song && browser.list.mode != BrowseMode::Sounds) return;
    // Comes before the check of the row's kind, so that landing on a folder or an MP3 also ends
    // the last sound. A song is left playing there; confirm and browsefiles stop it.
    stop_preview_sound(browser);
    const std::string path = browser.list.folder + browser.row().name;
    if (browser.row().kind != BrowseKind::File || getmusictype(path) == MusicFormat::Mp3) return;
    if (song) {
        playsongfile(path);
    } else {
        browser.preview_slot = LoadSound(path, none);
        if (browser.preview_slot != none) playsfxslot(browser.preview_slot, false);
    }
}

void rebuild(Browser& browser) {
    // True asks for a description of the new row. False means the drive failed, and the message
    // set below stays until the cursor moves or a row is confirmed.
    browser.info_is_stale = buildbrowserlist(browser.list);
    if (!browser.info_is_stale) browser.info = "Disk not readable";
}

void open_folder(Browser& browser, const std::string& folder) {
    // `folder` may refer to the name of a row, so it is used up here, before the rebuild cuts the
    // rows.
    browser.list.folder = joinpath(folder, "");
    rebuild(browser);
}

void open_drive(Browser& browser) {
    clearbrowserinfo(browser.list);
    // Goes straight to the visible page, because no frame is drawn until the drive has answered.
    printoutlined("Reading...", 8, browser.list.info_box_y() + 3, uicolors[Ui::Text], viewpage);
    presentpage(viewpage);
    if (isdriveready(browser.row().name)) {
        open_folder(browser, browser.row().name);
    } else {
        browser.info = "No media";
        browser.info_is_stale = false;
    }
}

std::string path_to_cursor(const BrowseList& list) {
    std::string path;
    // The path rows follow the drives. With "/", "home/" and "user/" there and the cursor on
    // "home/", this joins "/home/".
    for (int row = list.drive_count; row <= list.cursor; ++row) path += list.rows[row].name;
    return path;
}

std::string parent_of(const std::string& folder) {
    if (folder.size() < 2) return folder;
    // The search starts before the closing slash: "/home/user/" gives "/home/". "/" and "C:/" have
    // no parent and come back unchanged.
    const std::size_t slash = folder.rfind('/', folder.size() - 2);
    return slash == std::string::npos ? folder : folder.substr(0, slash + 1);
}

void confirm(Browser& browser) {
    const BrowseList& list = browser.list;
    browser.info.clear();
    // Set before the switch, since opening a drive or folder may clear it again to keep an error
    // message.
    browser.info_is_stale = true;
    if (previews_songs(list.mode)) stopsong();
    switch (browser.row().kind) {
        case BrowseKind::Drive: open_drive(browser); break;
        case BrowseKind::Root:
        case BrowseKind::PathComponent: open_folder(browser, path_to_cursor(list)); break;
        case BrowseKind::Subfolder: open_folder(browser, list.folder + browser.row().name); break;
        case BrowseKind::File: browser.answer = list.folder + browser.row().name; break;
        case BrowseKind::UnusableFile: break;
    }
}

// Drives, the root and unusable files never answer. Only the row's text is lowercased, so
// `initial` must be lowercase already.
bool answers_to(const BrowseEntry& row, char initial) {
    const bool named = row.kind == BrowseKind::PathComponent || row.kind == BrowseKind::Subfolder ||
                       row.kind == BrowseKind::File;
    return named && lowercase(row.display).starts_with(initial);
}

void jump_to_initial(Browser& browser, char initial) {
    BrowseList& list = browser.list;
    // Starts after the cursor and wraps round, so repeated presses walk through the matches. With
    // 8 rows and the cursor on 5, it tries 6, 7, 0, 1, 2, 3 and 4.
    for (int step = 1; step <= list.last(); ++step) {
        const int row = (list.cursor + step) % (list.last() + 1);
        if (!answers_to(list.rows[row], initial)) continue;
        list.cursor = row;
        // Scrolls no further than needed. With a page size of 17 and the top at 0, a jump to row
        // 30 moves the top to 13, which puts the row on the bottom line.
        list.top = clampint(list.top, row - list.page_size(), row);
        browser.info_is_stale = true;
        return;
    }
}

void handle_listing_keys(Browser& browser) {
    BrowseList& list = browser.list;
    if (!keydown(Key::Ctrl)) {
        if (const char initial = typedchar(false)) jump_to_initial(browser, initial);
    } else if (keypressed(Key::H)) {
        list.show_hidden = !list.show_hidden;
        rebuild(browser);
    }
    if (keypressed(Key::F5)) {
        // This drops the path and the contents but not the cursor, so the rebuild must follow at
        // once.
        listbrowserdrives(list, true);
        rebuild(browser);
    }
    if (keypressed(Key::Backspace)) open_folder(browser, parent_of(list.folder));
}

void handle_keys(Browser& browser) {
    BrowseList& list = browser.list;
    if (keypressed(Key::Esc)) {
        browser.answer = "";
        return;
    }
    const bool moved = movecursor(list.cursor, list.top, 0, list.last(), list.page_size());
    // Runs before the confirm check, so a folder opened below is described in the next frame.
    if (moved || browser.info_is_stale) {
        browser.info = describe(browser.row());
        browser.info_is_stale = false;
        preview(browser);
    }
    if (checkconfirm()) confirm(browser);
    if (!browser.answer) handle_listing_keys(browser);
}

void draw_caption_box(std::string_view text, int y) {
    drawstylebox(4, y, 312, 14, 0, drawpage);
    printoutlined(text, 8, y + 3, uicolors[Ui::Text], drawpage);
}

void draw_row(const BrowseEntry& row, int y) {
    const RowColors colors = colors_of(row.kind);
    const int background = uicolors[colors.background];
    settextcolors(uicolors[colors.text], background);
    printtext(widentext(row.display, background > 0 ? row_chars : 0), 10, y, drawpage);
}

void draw(const Browser& browser) {
    const BrowseList& list = browser.list;
    draw_caption_box(list.folder, 3);
    draw_caption_box(browser.info, list.info_box_y());
    if (list.mode == BrowseMode::Games) {
        fillrect(0, 190, page_width, 10, uicolors[Ui::Disabled], drawpage);
        printoutlined(fmt::format("{} {}", version_name, backend_tag), 8, 190,
                      uicolors[Ui::MenuText], drawpage);
    }
    // For a page size of 17 the last row lands at 17 * 9 + 20 = 173, just above the info box at
    // 184. Games mode shows one row less, which leaves room for the version bar at 190.
    const auto y_of = [&](int row) { return (row - list.top) * row_height + 20; };
    settextcolors(uicolors[Ui::Text], 0);
    printtext(">", 0, y_of(list.cursor), drawpage);
    for (int row = list.top; row <= smaller(list.top + list.page_size(), list.last()); ++row) {
        draw_row(list.rows[row], y_of(row));
    }
}

void run(Browser& browser, int fade_counter) {
    setkeys();
    while (true) {
        setwait(default_tickms);
        setkeys();
        handle_keys(browser);
        if (browser.answer) return;
        draw(browser);
        flippages();
        clearpage(drawpage);
        // Tested after the flip, so a finished frame is on screen when the colours come up. A
        // counter of 3 fades in on the third frame, then reaches 0 and stays there.
        if (fade_counter == 1) {
            fadein();
            setkeys();
        }
        if (fade_counter > 0) --fade_counter;
        dowait();
    }
}

}  // namespace

std::string browsefiles(BrowseMode mode, std::string& folder, const std::string& mask,
                        const std::string& temp_folder, int fade_counter) {
    std::error_code ignored;
    if (browsefolder.empty()) browsefolder = std::filesystem::current_path(ignored);
    // A reference, so the write after the run reaches whichever string supplied the folder.
    std::string& remembered = folder.empty() ? browsefolder : folder;
    if (fade_counter == 1) setpalette({});

    Browser browser{.list = {.mode = mode, .mask = mask, .temp_folder = temp_folder}};
    listbrowserdrives(browser.list, false);
    open_folder(browser, remembered);
    run(browser, fade_counter);

    // Empty if the last drive could not be read. The next call then falls back on `browsefolder`,
    // or on the current directory if that is the empty one.
    remembered = browser.list.folder;
    stopsong();
    stop_preview_sound(browser);
    return browser.answer.value_or("");
}

}  // namespace quendral
