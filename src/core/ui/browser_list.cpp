/*
 * Builds the rows in a fixed order: drives, the root, the folders of the path, then the sorted
 * contents. The drives are listed separately and survive a rebuild, which cuts the list back to
 * `drive_count` and fills in the rest from `folder`. Files become rows only through examinefile,
 * and while they are examined a progress bar grows in the info box.
 */
#include "core/ui/browser_list.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "core/input/keyboard.h"
#include "core/io/files.h"
#include "core/io/paths.h"
#include "core/ui/browser_files.h"
#include "core/ui/colors.h"
#include "core/util/numbers.h"
#include "core/util/text.h"
#include "core/video/draw.h"

namespace quendral {
namespace {

void drawbrowseprogress(BrowseList& list) {
    // Steps when the last index is a multiple of 16, such as 16 or 32, so most files cost no
    // redraw.
    if (!list.shows_progress || list.last() % 16 != 0) return;
    // At 308 the mark covers x 313 and 314, the last two columns inside the info box.
    list.progress_x = smaller(list.progress_x + 1, 308);
    fillrect(list.progress_x + 5, list.info_box_y() + 2, 2, 5, uicolors[Ui::BoxBorder], viewpage);
    presentpage(viewpage);
}

void add_root(BrowseList& list, const std::string& root) {
    std::string display = root;
    // Only the drives are in the list at this point. A root that is not among them is displayed
    // under its bare name.
    if (const auto drive = std::ranges::find(list.rows, root, &BrowseEntry::name);
        drive != list.rows.end()) {
        const std::string label = getdrivelabel(root);
        if (!label.empty()) drive->display = root + " " + label;
        display = drive->display;
    }
    list.rows.push_back({BrowseKind::Root, root, display});
}

// The documents folder stands for the whole path that leads to it.
void add_path_components(BrowseList& list, std::size_t start) {
    while (start < list.folder.size()) {
        // `folder` must end in "/". Without it the search finds nothing, `end` wraps to 0 and the
        // loop starts over. From "/home/user/" with `start` at 1 come "home/" and "user/".
        const std::size_t end = list.folder.find('/', start) + 1;
        const std::string name = list.folder.substr(start, end - start);
        if (name == "My Documents/" || name == "MYDOCU~1/") {
            // Drops the root row as well. The new row's name holds the path from the root on, so
            // joining the names from `drive_count` still gives the right folder.
            list.rows.resize(list.drive_count);
            list.rows.push_back(
                {BrowseKind::PathComponent, list.folder.substr(0, end), "My Documents/"});
        } else {
            list.rows.push_back({BrowseKind::PathComponent, name, name});
        }
        start = end;
    }
}

void add_subfolders(BrowseList& list) {
    for (const std::string& name : listfiles(list.folder, "*.*", Listing::Folders)) {
        const bool hidden = name.starts_with('.') && !list.show_hidden;
        // A game in a folder is listed by add_contents as a file, not as a folder to open.
        const bool game = list.mode == BrowseMode::Games && lowercase(getext(name)) == "rpgdir";
        if (hidden || game || name.ends_with(".tmp")) continue;
        list.rows.push_back({BrowseKind::Subfolder, name, name});
    }
}

void listbrowserfiles(BrowseList& list, const std::string& mask, Listing what) {
    for (const std::string& name : listfiles(list.folder, mask, what)) {
        endifclosing();
        if (auto row = examinefile(list, name)) list.rows.push_back(std::move(*row));
        drawbrowseprogress(list);
    }
}

std::vector<std::string> file_masks(const BrowseList& list) {
    switch (list.mode) {
        case BrowseMode::MasterPalettes: return {"*.mas", "*.bmp"};
        case BrowseMode::Songs:
            return {"*.bam", "*.mid", "*.xm", "*.it", "*.mod", "*.s3m", "*.ogg", "*.mp3"};
        case BrowseMode::Sounds: return {"*.wav", "*.ogg", "*.mp3"};
        default: return {list.mask};
    }
}

void add_contents(BrowseList& list) {
    // Sorting starts here, because the path rows must keep their order to be joined into a path.
    const auto path_rows = std::ssize(list.rows);
    add_subfolders(list);
    for (const std::string& mask : file_masks(list)) {
        listbrowserfiles(list, mask, list.show_hidden ? Listing::FilesAndHidden : Listing::Files);
    }
    if (list.mode == BrowseMode::Games) listbrowserfiles(list, "*.rpgdir", Listing::Folders);

    std::ranges::sort(list.rows.begin() + path_rows, list.rows.end(), {},
                      [](const BrowseEntry& row) {
                          // The order of BrowseKind puts subfolders first and unusable files last.
                          // Case is ignored, and the real name settles equal titles.
                          return std::tuple(row.kind, lowercase(row.display), row.name);
                      });
}

}  // namespace

void listbrowserdrives(BrowseList& list, bool with_labels) {
    list.rows.clear();
    for (const std::string& root : listdrives()) {
        const std::string display = with_labels ? root + " " + getdrivelabel(root) : root;
        list.rows.push_back({BrowseKind::Drive, root, display});
    }
    // Rows before this index are drives. The cursor is left as it was, so a call to
    // buildbrowserlist must follow.
    list.drive_count = list.last() + 1;
}

bool buildbrowserlist(BrowseList& list) {
    if (list.shows_progress) clearbrowserinfo(list);
    list.progress_x = 0;
    list.rows.resize(list.drive_count);
    list.cursor = list.top = 0;
    // With no folder, the drives alone make a valid list.
    if (list.folder.empty()) return true;

    // "C:/games/" gives "C:/", and "/home/" gives "/".
    const std::string root = list.folder.substr(0, list.folder.find('/') + 1);
    if (!isdriveready(root)) {
        list.folder.clear();
        return false;
    }
    add_root(list, root);
    add_path_components(list, root.size());
    // The current folder's own row, where the cursor stays if no usable file turns up. It has to
    // be noted before the contents are added.
    list.cursor = list.last();
    add_contents(list);

    const auto file = std::ranges::find(list.rows, BrowseKind::File, &BrowseEntry::kind);
    if (file != list.rows.end()) list.cursor = file - list.rows.begin();
    // Puts the cursor on the bottom line of a long list: row 40 with a page size of 17 gives a top
    // of 23.
    list.top = larger(0, list.cursor - list.page_size());
    list.shows_progress = true;
    return true;
}

void clearbrowserinfo(const BrowseList& list) {
    fillrect(5, list.info_box_y() + 1, 310, 12, uicolors[Ui::BoxFill], viewpage);
}

}  // namespace quendral
