#pragma once

#include "data/kinds/TlEventType.h"

#include <string_view>

/// How a festival looks: its theme template, the subtitle of its alternative version, and its reel symbol, both as
/// a text key and as the sprite tag that follows points.
struct FestivalTheme {
    TlEventType Type = TlEventType::None;
    /// Empty for a festival without a theme.
    std::string_view Template;
    std::string_view AlternativeSubtitle;
    std::string_view SymbolKey;
    std::string_view SpriteTag;
};

/// The theme of a type; any type outside the table gets the sunny one without a template.
const FestivalTheme& FestivalThemeOf(TlEventType type);
