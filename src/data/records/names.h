// What the game calls its things. A record that does not exist has an empty name.
#pragma once

#include <string>

namespace quendral {

std::string itemname(int item);
std::string enemyname(int enemy);
std::string attackname(int attack);
std::string shopname(int shop);
std::string mapname(int map);
std::string songname(int song, bool with_number);
std::string sfxname(int effect);
std::string tagname(int tag_number);

}  // namespace quendral
