#pragma once

#include "ui/windows/SortingOrder.h"

/// Where the board's section draws among the main screen's sections. The raid victim lies between the board's
/// backdrop and its picture, so that the token on the top row stands in front of it; the picture lets the taps that
/// miss the board through to it.
namespace BoardSortingOrder {
inline constexpr int Scene = SortingOrder::Sections + 50;
inline constexpr int Victim = Scene + 1;
inline constexpr int Picture = Scene + 2;
} // namespace BoardSortingOrder
