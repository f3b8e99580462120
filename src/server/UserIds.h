#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class Random;

namespace server {

struct Backend;

/// A player's user id, which is also the friend code that finds them: two capital letters and a number of eight
/// digits that rises with each player made, scripted or real, so that it tells who came first.
namespace UserIds {

inline constexpr int Digits = 8;

/// A new id, above every one before. The letters come from `dice`.
std::string Next(Backend& backend, Random& dice);
bool IsWellFormed(std::string_view id);
/// The number of a well-formed id.
std::optional<int64_t> NumberOf(std::string_view id);
/// Has later ids come after this number.
void Reserve(Backend& backend, int64_t number);
/// Gives every player and scripted person whose id is of an older form a new one, in the order in which they were
/// made, wherever the id is stored.
void Migrate(Backend& backend);

} // namespace UserIds
} // namespace server
