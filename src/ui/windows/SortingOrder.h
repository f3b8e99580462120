#pragma once

/// Places in the main scene's drawing order, for a canvas that leaves its own. MainSceneNew.xml lists the layers.
namespace SortingOrder {
/// The main screen's sections, under everything else.
inline constexpr int Sections = 0;
/// The side panel's badges, with the footer.
inline constexpr int Badges = 100;
inline constexpr int Footer = 100;
inline constexpr int Header = 200;
/// The tile-matching level covers the main screen, its header and its footer.
inline constexpr int Level = 300;
/// The top of the main screen: over its header, and still under a level.
inline constexpr int UnderLevel = Level - 1;
inline constexpr int UnderDimmer = 399;
/// The dimmer's own place, over the header and under the popups.
inline constexpr int PopupBackground = 400;
/// Lit, but covered by a popup and by the dimmer of a sub-popup.
inline constexpr int OverDimmer = 450;
inline constexpr int Popups = 500;
inline constexpr int OverPopups = 590;
} // namespace SortingOrder
