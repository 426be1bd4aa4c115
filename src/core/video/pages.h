// Video pages, the 320x200 pictures that everything is drawn on, and showing them.
#pragma once

#include <array>
#include <cstdint>

namespace quendral {

constexpr int page_width = 320;
constexpr int page_height = 200;
using VideoPage = std::array<std::uint8_t, page_width * page_height>;  // master-palette indices

// The two screen pages take turns at being drawn and shown. The other permanent ones hold sprites
// and backdrops.
constexpr int first_screen_page = 0;
constexpr int second_screen_page = 1;
constexpr int permanent_pages = 4;
inline int viewpage = first_screen_page;
inline int drawpage = second_screen_page;
inline int workpage = 0;  // the page drawn on last
inline bool showfps = false;

// The pages, the display and the input thread. Closing twice is harmless.
void opengraphics();
void closegraphics();

// A slot that holds no page is logged and stands for page 0.
VideoPage& videopage(int page);

// The same, for drawing: the page becomes the working page. -1 names the working page.
VideoPage& selectpage(int page);

// Prefer TempPage. With no slot left, newtemppage answers page 0, which freepage leaves alone.
int newtemppage();
void freepage(int page);

// A blank page, borrowed for as long as this lives. There are three to lend. It can be neither
// copied nor moved, so the scope that borrows a page gives it back.
class TempPage {
public:
    TempPage() : slot(newtemppage()) {}
    TempPage(const TempPage&) = delete;
    TempPage& operator=(const TempPage&) = delete;
    ~TempPage();

    int page() const { return slot; }

private:
    int slot;
};

void copypage(int source, int target, int source_top = 0, int top = 0,
              int bottom = page_height - 1);
void clearpage(int page, int top = 0, int bottom = page_height - 1, int color = 0);
void clearpermanentpages();
void presentpage(int page);

// Swaps `drawpage` and `viewpage` and presents what was just drawn.
void flippages();
// The same, and lays page `background` under the next frame.
void flippagesover(int background);
// Gives the screen pages the roles that they start with.
void resetscreenpages();

}  // namespace quendral
