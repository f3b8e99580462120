#pragma once

#include "engine/base/Markup.h"
#include "engine/scene/SceneObject.h"

#include <functional>
#include <optional>
#include <string_view>
#include <unordered_map>

/// A template with all its pieces filled in, ready to be instantiated any number of times.
using Template = std::shared_ptr<const Markup>;

struct InstantiateOptions {
    /// Replaces the root's id.
    std::string Name;
    /// Replaces the root's `active`.
    std::optional<bool> Active;
    /// Runs when all components exist but none is injected, so that a scene can bind some in its container.
    std::function<void(SceneObject& root)> BeforeInjection;
};

/// Makes scene objects from XML; resources/README.md describes the language. Every error names file and line.
class Templates {
public:
    /// Answers the text of the template at a path without extension, if there is one.
    using Reader = std::function<std::optional<std::string>(std::string_view path)>;

    explicit Templates(Reader read) : _read(std::move(read)) {}

    /// Null if there is no such template. Loaded templates are kept.
    Template TryLoad(std::string_view path);
    Template Load(std::string_view path);
    /// A template from text that lies elsewhere, such as in a bundle.
    Template Parse(std::string_view text, std::string_view file);

    /// Makes the objects as the last child of `parent`, injected from its scene's container.
    static SceneObject& Instantiate(const Template& source, SceneObject& parent,
                                    const InstantiateOptions& options = {});
    SceneObject& Instantiate(std::string_view path, SceneObject& parent, const InstantiateOptions& options = {});
    /// Another object as `original` was written in its template, for rows and cards kept there as inactive models.
    static SceneObject& Clone(const SceneObject& original, SceneObject& parent, const InstantiateOptions& options = {});
    /// Makes the children of an element written with `deferred="true"`, which its template left out, as they would
    /// have been made with it. False if there were none waiting.
    static bool MakeDeferred(SceneObject& object);

private:
    class Builder;

    const Markup* ReadFile(std::string_view path);
    Template Expand(const Markup& file);

    /// Finds a path given as a view without making a string of it.
    struct PathHash {
        using is_transparent = void;
        size_t operator()(std::string_view path) const { return std::hash<std::string_view>()(path); }
    };
    template <class T>
    using ByPath = std::unordered_map<std::string, T, PathHash, std::equal_to<>>;

    Reader _read;
    /// Every piece is asked for by each element that might be one, so these are hashed.
    ByPath<std::shared_ptr<const Markup>> _files;
    ByPath<Template> _templates;
};
