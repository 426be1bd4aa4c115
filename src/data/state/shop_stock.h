// What is left in the shops.
#pragma once

#include <array>

#include "data/records/shop.h"

namespace quendral {

// Per offer: one of these, or the number of pieces + 1.
namespace stock {
constexpr int unlimited = -1;
constexpr int unset = 0;  // until the shop is first visited
constexpr int sold_out = 1;
}  // namespace stock

inline std::array<std::array<int, offers_per_shop>, max_shops> shopstock;

}  // namespace quendral
