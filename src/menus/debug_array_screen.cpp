// A debug tool that edits the words of a record, as numbers or bit by bit.
#include <cstdint>

#include <fmt/core.h>

#include "core/input/keyboard.h"
#include "core/input/timing.h"
#include "core/io/words.h"
#include "core/ui/boxes.h"
#include "core/ui/colors.h"
#include "core/ui/entry.h"
#include "menus/screen_frame.h"
#include "menus/screens.h"

namespace quendral {
namespace {

// A key's place here is the number of the bit it toggles, so Digit9 is bit 9 and A is bit 10.
constexpr std::array<Key, 16> bit_keys{Key::Digit0, Key::Digit1, Key::Digit2, Key::Digit3,
                                       Key::Digit4, Key::Digit5, Key::Digit6, Key::Digit7,
                                       Key::Digit8, Key::Digit9, Key::A,      Key::B,
                                       Key::C,      Key::D,      Key::E,      Key::F};

// The order matters twice: Up and Down step through it, and the ordinal sets the height at which a
// row is drawn.
enum class Row { Index, Value, Bits };

struct WordEditor {
    // Refers to the caller's words, so edits take effect there at once, and even a const editor
    // can change them.
    std::span<int> words;
    std::string_view caption;
    int index = 0;
    Row row = Row::Index;
};

void toggle_bits(const WordEditor& editor) {
    for (int bit = 0; bit < std::ssize(bit_keys); ++bit) {
        if (keypressed(bit_keys[bit])) {
            setbit(editor.words, editor.index, bit, !readbit(editor.words, editor.index, bit));
        }
    }
}

void handle_keys(WordEditor& editor) {
    // The row moves before the switch, so a Left or Right pressed in the same tick already acts on
    // the new row.
    if (keypressed(Key::Up) && editor.row != Row::Index) editor.row = nth(editor.row, -1);
    if (keypressed(Key::Down) && editor.row != Row::Bits) editor.row = nth(editor.row, 1);
    const int last = static_cast<int>(editor.words.size()) - 1;
    switch (editor.row) {
        case Row::Index: editnumber(editor.index, 0, last, Key::Left, Key::Right); break;
        case Row::Value:
            // A word is held to the signed 16-bit range, -32768 to 32767, although it is stored in
            // an int.
            editnumber(editor.words[editor.index], INT16_MIN, INT16_MAX, Key::Left, Key::Right);
            break;
        case Row::Bits: toggle_bits(editor); break;
    }
}

void draw(const WordEditor& editor, bool blink) {
    const auto line = [&](Row row, const std::string& text) {
        print_label(text, 160, 80 + 10 * ordinal(row), rowcolor(row == editor.row, blink));
    };
    std::string bits;
    for (int bit = 0; bit < std::ssize(bit_keys); ++bit) {
        bits += readbit(editor.words, editor.index, bit) ? '1' : '0';
    }

    printoutlined("DEBUG MODE", 120, 50, uicolors[Ui::Text], drawpage);
    centerbox(160, 100, 140, 60, 1, drawpage);
    line(Row::Index, fmt::format("{}({})", editor.caption, editor.index));
    line(Row::Value, fmt::format("value = {}", editor.words[editor.index]));
    line(Row::Bits, bits);
    // Sixteen characters of 8 pixels centred on 160 start at 96, which puts each key's name right
    // under its bit.
    printoutlined("0123456789ABCDEF", 96, 110, uicolors[Ui::SelectedDisabled], drawpage);
}

}  // namespace

// Runs until Esc, which keeps what was edited. The span must hold at least one word, because the
// first tick already reads the word at index 0.
void debug_array_screen(std::span<int> words, std::string_view caption) {
    WordEditor editor{words, caption};
    clearpage(drawpage);
    clearpage(viewpage);
    setkeys();
    for (bool blink = true;; blink = !blink) {
        setwait(tickms);
        setkeys();
        if (keypressed(Key::Esc)) return;
        handle_keys(editor);
        draw(editor, blink);
        flippages();
        clearpage(drawpage);
        dowait();
    }
}

}  // namespace quendral
