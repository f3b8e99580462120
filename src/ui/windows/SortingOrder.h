#pragma once

/// Places in the main scene's drawing order, for a canvas that leaves its own. MainSceneNew.xml lists the layers.
namespace SortingOrder {
inline constexpr int Footer = 100;
inline constexpr int Header = 200;
inline constexpr int UnderDimmer = 399;
/// Lit, but covered by a popup and by the dimmer of a sub-popup.
inline constexpr int OverDimmer = 450;
inline constexpr int Popups = 500;
inline constexpr int OverPopups = 590;
} // namespace SortingOrder
