// Commands on the script strings. Positions in a text count from 1.
#include <array>
#include <cstdint>
#include <string>

#include "core/util/log.h"
#include "core/util/text.h"
#include "data/records/global_strings.h"
#include "data/records/names.h"
#include "data/records/text_box.h"
#include "data/state/script_memory.h"
#include "script/commands/checks.h"
#include "script/commands/themes.h"
#include "script/text_codes.h"

namespace quendral {
namespace {

void set_text(std::string& text, std::string value) {
    // A value that is too long is dropped whole, not cut, and the string keeps its old text.
    if (check_string_length(value.size())) text = std::move(value);
}

// The appending commands answer the new length.
int append_text(std::string& text, const std::string& more) {
    // The joined length is checked before anything is added, so the text takes all of the addition
    // or none. After a refusal the answer is the old length, which is how a script can notice it.
    if (check_string_length(text.size() + more.size())) text += more;
    return textlength(text);
}

bool is_character(int code) {
    return inrange(code, 0, UINT8_MAX);
}

bool is_position(const std::string& text, int position) {
    // Both ends count. An empty text has no valid position, since its length of 0 lies below the
    // first position.
    return inrange(position, 1, textlength(text));
}

void copy_string(std::string& text, int source) {
    if (is_string(source)) text = strslot[source].text;
}

int concatenate_strings(std::string& text, int source) {
    // A string may be appended to itself: "ab" becomes "abab". A source out of range answers 0,
    // not the length of the text.
    return is_string(source) ? append_text(text, strslot[source].text) : 0;
}

int append_ascii(std::string& text, int code) {
    // The braces build a string of exactly one character, so code 0 adds a zero character instead
    // of ending a C string.
    return is_character(code) ? append_text(text, {static_cast<char>(code)}) : 0;
}

void delete_char(std::string& text, int position) {
    // Positions count from 1 and indexes from 0, so deleting position 1 of "cat" leaves "at".
    if (is_position(text, position)) text.erase(position - 1, 1);
}

void replace_char(std::string& text, int position, int code) {
    // Both the position and the code must be valid, or the text stays as it was.
    if (is_position(text, position) && is_character(code)) {
        text[position - 1] = static_cast<char>(code);
    }
}

int ascii_from_string(const std::string& text, int position) {
    // The cast keeps codes above 127 positive where char is signed: byte 233 would otherwise be
    // answered as -23. A position outside the text answers 0.
    return is_position(text, position) ? static_cast<std::uint8_t>(text[position - 1]) : 0;
}

int string_compare(const std::string& text, int other) {
    // Equal texts answer -1. Different texts and a second string out of range both answer 0.
    return minus_one_if(is_string(other) && text == strslot[other].text);
}

int search_string(const std::string& text, int wanted, int start) {
    // An empty text would leave the clamp below with a lower bound above its upper one, and an
    // empty wanted string would be found anywhere, so both are answered as not found.
    if (!is_string(wanted) || text.empty() || strslot[wanted].text.empty()) return 0;
    // The start is brought into the text and turned into an index. Looking for "an" in "banana"
    // from position 3 searches from index 2, finds index 3 and answers 4.
    const auto found = text.find(strslot[wanted].text, clampint(start, 1, textlength(text)) - 1);
    return found == std::string::npos ? 0 : static_cast<int>(found) + 1;
}

std::string trimmed(const std::string& text, int start, int count) {
    constexpr int blanks_only = -1;
    // A start of -1 is a mode, not a position: it trims blanks and ignores the count.
    if (start == blanks_only) return trimblanks(text);
    // substr throws when it begins beyond the end of the text, so such a start must be caught
    // here.
    if (start > textlength(text) || count < 1) return "";
    // Other starts below 1 mean the first character, and a count that runs past the end stops
    // there: "castle" from 4 with a count of 10 gives "tle".
    return text.substr(larger(start, 1) - 1, count);
}

// The last party slot's name is out of reach.
bool is_name_slot(int slot) {
    return inrange(slot, 0, last_party_slot - 1);
}

bool hero_name_to_string(std::string& text, int slot) {
    // The number is checked before heroname is indexed. On failure the text keeps what it held, so
    // the answer is the script's only sign that nothing was copied.
    if (!is_name_slot(slot)) return false;
    text = heroname[slot];
    return true;
}

bool set_hero_name(const std::string& text, int slot) {
    if (!is_name_slot(slot)) return false;
    heroname[slot] = text;
    return true;
}

bool item_name_to_string(int string, int item) {
    constexpr std::string_view command = "get item name";
    // This command checks its string number itself, passing its name along, instead of going
    // through run_on_string. The string is checked first, and a failure there skips the item's
    // check.
    if (!check_string_id(string, command) || !check_item_id(item, command)) return false;
    strslot[string].text = itemname(item);
    return true;
}

bool map_name_to_string(std::string& text, int map) {
    if (!is_record(map, Gen::LastMap)) return false;
    text = mapname(map);
    return true;
}

bool attack_name_to_string(std::string& text, int attack) {
    if (!is_record(attack, Gen::LastAttack)) return false;
    text = attackname(attack);
    return true;
}

bool global_text_to_string(std::string& text, int index) {
    constexpr int last_index = 159;
    constexpr int max_length = 255;
    // Valid indexes are 0 to 159. Beyond them the text is left alone and the answer is false.
    if (!inrange(index, 0, last_index)) return false;
    text = globalstring(index, "", max_length);
    return true;
}

void song_name_to_string(std::string& text, int song) {
    if (song >= 0) text = songname(song, false);
}

void text_box_line_to_string(std::string& text, int box, int line, int expand) {
    constexpr int keep_codes = -1;
    // A box number out of range means the nearest existing box, and a box that cannot be loaded is
    // read as a blank one, so the command still writes the string.
    const TextBox record = LoadTextBox(clampint(box, 0, gen[Gen::LastTextBox])).value_or(TextBox{});
    // Zero characters at the end are taken off before anything else, because they would stand
    // behind the line's last blanks and count towards its length.
    std::string written = record.lines[clampint(line, 0, box_lines - 1)];
    while (written.ends_with('\0')) written.pop_back();
    // Only an expand of -1 keeps the codes as written; 0 expands them too. Trimming follows the
    // expansion, so blanks at the edge of an inserted value go as well, and set_text then checks
    // the final length.
    set_text(text, trimblanks(expand == keep_codes ? written : expand_text_codes(written)));
}

void expand_string(int string) {
    // A number out of range is brought to the nearest string here, whereas run_on_string ignores
    // it.
    std::string& text = strslot[clampint(string, 0, static_cast<int>(strslot.size()) - 1)].text;
    // The expansion is built as a new string before the text is replaced. If it comes out too
    // long, the string keeps its codes unexpanded.
    set_text(text, expand_text_codes(text));
}

void set_string_from_table(std::string& text, int offset) {
    // An offset that yields no string leaves the text as it was, and so does a string that is too
    // long.
    if (const auto literal = script_table_string(offset)) set_text(text, *literal);
}

void append_string_from_table(std::string& text, int offset) {
    // The new length that append_text returns is dropped, so this command leaves cmdresult alone.
    if (const auto literal = script_table_string(offset)) append_text(text, *literal);
}

void position_string(StringSlot& string, Point position) {
    string.x = position.x;
    string.y = position.y;
}

void string_color(StringSlot& string, int color, int background) {
    // Colors are held to the range of a byte: 300 becomes 255 and -5 becomes 0.
    string.color = clampint(color, 0, UINT8_MAX);
    string.background = clampint(background, 0, UINT8_MAX);
}

void trace(int string) {
    if (check_string_id(string, "trace")) logdebug("TRACE: {}", strslot[string].text);
}

// The commands that quietly do nothing for a string out of range.
void run_on_string(int number, Command id, Arguments args) {
    // This must stay ahead of the references below, which index strslot with the script's number.
    // The cases can then use the slot without checking it again.
    if (!is_string(number)) return;
    StringSlot& string = strslot[number];
    std::string& text = string.text;

    using enum Command;
    switch (id) {
        case ClearString: text.clear(); break;
        case CopyString: copy_string(text, args[1]); break;
        case ConcatenateStrings: cmdresult = concatenate_strings(text, args[1]); break;
        case AppendAscii: cmdresult = append_ascii(text, args[1]); break;
        // The sign is part of the text, so appending -12 adds three characters.
        case AppendNumber: cmdresult = append_text(text, std::to_string(args[1])); break;
        case StringLength: cmdresult = textlength(text); break;
        case DeleteChar: delete_char(text, args[1]); break;
        case ReplaceChar: replace_char(text, args[1], args[2]); break;
        case AsciiFromString: cmdresult = ascii_from_string(text, args[1]); break;
        case StringCompare: cmdresult = string_compare(text, args[1]); break;
        case SearchString: cmdresult = search_string(text, args[1], args[2]); break;
        // The result is a separate string, complete before it is assigned, so the text can be both
        // source and target.
        case TrimString: text = trimmed(text, args[1], args[2]); break;
        case HeroNameToString: cmdresult = hero_name_to_string(text, args[1]); break;
        case SetHeroName: cmdresult = set_hero_name(text, args[1]); break;
        case MapNameToString: cmdresult = map_name_to_string(text, args[1]); break;
        case AttackNameToString: cmdresult = attack_name_to_string(text, args[1]); break;
        case GlobalTextToString: cmdresult = global_text_to_string(text, args[1]); break;
        case SongNameToString: song_name_to_string(text, args[1]); break;
        case TextBoxLineToString: text_box_line_to_string(text, args[1], args[2], args[3]); break;
        case SetStringFromTable: set_string_from_table(text, args[1]); break;
        case AppendStringFromTable: append_string_from_table(text, args[1]); break;
        case PositionString: position_string(string, {args[1], args[2]}); break;
        case StringColor: string_color(string, args[1], args[2]); break;
        case StringX: cmdresult = string.x; break;
        case StringY: cmdresult = string.y; break;
        case SetStringBit: string.style.set(static_cast<StringStyle>(args[1]), args[2] != 0); break;
        case GetStringBit: cmdresult = string.style.has(static_cast<StringStyle>(args[1])); break;
        default: break;
    }
}

// command_owners gives a handler only to ids listed here, so a new string command needs an entry
// in this list as well as a case in one of the two switches.
constexpr std::array string_ids{Command::ItemNameToString,
                                Command::ExpandString,
                                Command::Trace,
                                Command::ClearString,
                                Command::CopyString,
                                Command::ConcatenateStrings,
                                Command::AppendAscii,
                                Command::AppendNumber,
                                Command::StringLength,
                                Command::DeleteChar,
                                Command::ReplaceChar,
                                Command::AsciiFromString,
                                Command::StringCompare,
                                Command::SearchString,
                                Command::TrimString,
                                Command::HeroNameToString,
                                Command::SetHeroName,
                                Command::MapNameToString,
                                Command::AttackNameToString,
                                Command::GlobalTextToString,
                                Command::SongNameToString,
                                Command::TextBoxLineToString,
                                Command::SetStringFromTable,
                                Command::AppendStringFromTable,
                                Command::PositionString,
                                Command::StringColor,
                                Command::StringX,
                                Command::StringY,
                                Command::SetStringBit,
                                Command::GetStringBit};

void run_string_command(PlayState&, Command id, Arguments args) {
    using enum Command;
    switch (id) {
        case ItemNameToString: cmdresult = item_name_to_string(args[0], args[1]); break;
        case ExpandString: expand_string(args[0]); break;
        case Trace: trace(args[0]); break;
        // Everything else works on the string named by the first argument. The three commands
        // above are kept out because they treat a bad string number in their own way, by a named
        // check or by clamping.
        default: return run_on_string(args[0], id, args);
    }
}

}  // namespace

const Theme string_commands{run_string_command, string_ids};

}  // namespace quendral
