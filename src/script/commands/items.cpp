// Commands on the party's items and money.
#include <array>
#include <cstdint>

#include "data/state/inventory.h"
#include "script/commands/checks.h"
#include "script/commands/themes.h"

namespace quendral {
namespace {

void get_item(int item, int count) {
    if (check_item_id(item, "get item") && count > 0) additem(item, count);
}

void delete_item(int item, int count) {
    if (check_item_id(item, "delete item") && count > 0) removeitem(item, count);
}

// Unlike a shop, a script can run the party into debt, or raise its money past the shops' limit.
// Only the bounds of an int stop it.
void get_money(std::int64_t amount) {
    gold = saturate(gold + amount);
}

void lose_money(std::int64_t amount) {
    gold = larger(saturate(gold - amount), 0);
}

bool pay_money(int amount) {
    if (gold < amount) return false;
    lose_money(amount);
    return true;
}

void set_money(int amount) {
    if (amount >= 0) gold = amount;
}

constexpr std::array item_ids{Command::GetItem,    Command::DeleteItem, Command::InventoryCount,
                              Command::GetMoney,   Command::LoseMoney,  Command::PayMoney,
                              Command::PartyMoney, Command::SetMoney};

void run_item_command(PlayState&, Command id, Arguments args) {
    using enum Command;
    switch (id) {
        case GetItem: get_item(args[0], args[1]); break;
        case DeleteItem: delete_item(args[0], args[1]); break;
        case InventoryCount: cmdresult = itemcount(args[0]); break;
        case GetMoney: get_money(args[0]); break;
        case LoseMoney: lose_money(args[0]); break;
        case PayMoney: cmdresult = minus_one_if(pay_money(args[0])); break;
        case PartyMoney: cmdresult = gold; break;
        case SetMoney: set_money(args[0]); break;
        default: break;
    }
}

}  // namespace

const Theme item_commands{run_item_command, item_ids};

}  // namespace quendral
