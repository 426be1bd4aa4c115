// The rows of the file browser: drives, the path to the current folder, and what is in it.
#pragma once

#include <string>
#include <vector>

#include "core/ui/browser.h"

namespace quendral {

// Below the path, rows are grouped in this order.
enum class BrowseKind { Drive, PathComponent, Subfolder, File, Root, UnusableFile };

struct BrowseEntry {
    BrowseKind kind = BrowseKind::File;
    std::string name;  // drives, the root and path components end in "/"
    std::string display;
    std::string info;
};

struct BrowseList {
    BrowseMode mode = BrowseMode::Games;
    std::string mask;
    std::string temp_folder;
    std::string folder;  // ends in "/"; empty when its drive cannot be read
    bool show_hidden = false;

    std::vector<BrowseEntry> rows;
    int drive_count = 0;
    int cursor = 0;
    int top = 0;

    bool shows_progress = false;  // not during the first build, when there is no screen yet
    int progress_x = 0;

    int last() const { return static_cast<int>(rows.size()) - 1; }
    int page_size() const { return mode == BrowseMode::Games ? 16 : 17; }  // rows shown, less one
    int info_box_y() const { return page_size() * 9 + 31; }
};

// Drops all rows and starts again with the drives.
void listbrowserdrives(BrowseList& list, bool with_labels);

// Lists `folder` below the drives and puts the cursor on its first file. False when the folder's
// drive cannot be read.
bool buildbrowserlist(BrowseList& list);

// Blanks the info box on the page that is being shown.
void clearbrowserinfo(const BrowseList& list);

}  // namespace quendral
