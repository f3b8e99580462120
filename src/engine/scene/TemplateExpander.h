#pragma once

#include "engine/base/Markup.h"

#include <array>
#include <functional>
#include <string_view>

/// Replaces the pieces in a template by what they stand for, leaving only objects and components.
class TemplateExpander {
public:
    /// Answers the parsed file at a path, which must stay where it is, or null.
    using FileSource = std::function<const Markup*(std::string_view path)>;

    /// Where an element's tag is looked for as a piece, after the file's own `<Define>`s.
    static constexpr std::array<std::string_view, 2> PieceFolders{"kit/", "pieces/"};

    explicit TemplateExpander(FileSource files) : _files(std::move(files)) {}

    /// A file that is itself a piece is expanded with its default parameters.
    Markup Expand(const Markup& file);

private:
    Markup ExpandElement(Markup element, const Markup& file);
    void ExpandChildren(Markup& element, const Markup& file);
    Markup UsePiece(Markup use, const Markup& piece, const Markup& pieceFile);
    const Markup* FindPiece(const Markup& element, const Markup*& file);

    FileSource _files;
    /// The pieces being expanded; inside one, its own tag means the component of that name.
    std::vector<const Markup*> _open;
};
