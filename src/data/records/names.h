// What the game calls its things. A record that does not exist has an empty name.
#pragma once

#include <string>
#include <string_view>

namespace quendral {

std::string itemname(int item);
std::string enemyname(int enemy);
std::string attackname(int attack);
std::string shopname(int shop);
std::string mapname(int map);
std::string songname(int song, bool with_number);
std::string sfxname(int effect);

// A name of up to 15 letters at the head of an 80-byte record.
std::string readshortname(const std::string& path, int n);
void writeshortname(const std::string& path, std::string_view name, int n);

// These take a tag condition, whose sign says whether the tag is to be set or clear.
std::string tagname(int tag_number);
void settagname(std::string_view name, int tag_number);
std::string onofftext(int tag_number);

// As in "Needs 7=OFF (Door)". The last three, unless empty, stand for the names of 0, 1 and -1.
std::string tagcaption(int tag_number, std::string_view prefix, std::string_view zero,
                       std::string_view one, std::string_view minus_one);
std::string tagcaptiondefault(int tag_number, std::string_view prefix);

}  // namespace quendral
