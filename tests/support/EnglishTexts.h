#pragma once

#include "engine/text/ITextSource.h"

#include <map>

class Container;
class Resources;

/// The packed English texts, for templates that are shown without the game.
class EnglishTexts : public ITextSource {
public:
    explicit EnglishTexts(const Resources& resources);
    /// Unless the container already has texts.
    static void BindIn(Container& container);

    std::optional<std::string> FindText(std::string_view key) const override;

private:
    std::map<std::string, std::string, std::less<>> _texts;
};
