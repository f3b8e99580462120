#pragma once

#include <string_view>

/// The clips of Blueprints/Match/Board/Board.anim.xml that the board's commands play.
namespace CardClips {

inline constexpr std::string_view AnimGridAll = "TileGridAll";
inline constexpr std::string_view AnimTileClick = "TileClick";
/// The pop of a plain match, which has failed to merge into anything.
inline constexpr std::string_view AnimMergeFailed = "TileMergeFail";
inline constexpr std::string_view AnimMergeGrid = "TileMerge";
inline constexpr std::string_view AnimMergeMoveToGrid = "TileMergeMoveToGrid";
inline constexpr std::string_view AnimTileLanded = "TileLanded";
inline constexpr std::string_view AnimTileMagnetized = "TileMagnetAnimation";
inline constexpr std::string_view AnimPreMagnetMerge = "TilePreMagnetMerge";
inline constexpr std::string_view AnimTileClickSpecial = "TileClickSpecial";
inline constexpr std::string_view AnimTileThrown = "TileThrown";
inline constexpr std::string_view AnimOpenCurtain = "CurtainsOpen";
inline constexpr std::string_view AnimUnusedReward = "TileUnusedReward";
inline constexpr std::string_view AnimBlindsShake = "BlindsShake";
inline constexpr std::string_view AnimBlindsOpen = "BlindsOpen";

} // namespace CardClips
