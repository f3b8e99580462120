/*
 * Reads template texts, has their pieces expanded and builds scene objects from the result.
 * TryLoad keeps each expanded tree by its path; Instantiate hands a tree to a Builder, whose Build
 * makes all objects and components and whose Complete then injects, configures and links them.
 * Each object holds a share in the tree it came from, and Clone and MakeDeferred build from that
 * later.
 */
#include "engine/scene/Templates.h"

#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "engine/di/Container.h"
#include "engine/scene/Placement.h"
#include "engine/scene/TemplateExpander.h"
#include "engine/scene/World.h"

#include <algorithm>

/// Takes one instantiation through its stages; each is done for the whole tree before the next begins.
class Templates::Builder {
public:
    explicit Builder(const Template& source) : _source(source) {}

    void Build(const Markup& markup, SceneObject& object) {
        // Points at this element but shares ownership of the whole tree, so the element lives as
        // long as any object made from it.
        object._source = Template(_source, &markup);
        _elements.push_back(&markup);
        ApplyPlacement(markup, object);

        if (markup.Tag != "Object")
            Attach(markup.Tag, markup, object);
        for (const char* attribute : {"with", "view", "window"})
            if (const std::string* names = markup.Find(attribute))
                for (const std::string_view name : Strings::Words(*names))
                    Attach(name, markup, object);

        // Parts that are seldom all shown, such as a layout for each number of goods, wait until they are asked for.
        object._deferred = markup.Get("deferred", false);
        if (!object._deferred)
            object._children.reserve(
                object._children.size() +
                std::ranges::count_if(markup.Children, [](const Markup& child) { return child.Tag != "Add"; }));
        for (const Markup& child : markup.Children) {
            if (child.Tag == "Add") {
                // Attached even when the element is deferred, since an Add is a component of this
                // object and not a child.
                Attach(child.Require("type"), child, object);
                _elements.push_back(&child);
            } else if (!object._deferred) {
                Build(child, object.CreateChild(child.Get("id"), child.Get("active", true)));
            }
        }
    }

    // Each loop finishes for all components before the next starts, so a component being
    // configured can count on every other one being injected, and one in OnCreated on all being
    // configured and linked. _created is set last: if any earlier stage throws, no component has
    // it.
    void Complete(Container& services) {
        for (const Pending& pending : _pending)
            services.Fill(pending.Fields, pending.Type);
        for (const Pending& pending : _pending)
            pending.Instance->Configure(*pending.Element);
        for (const Markup* element : _elements)
            element->RejectUnread();
        for (const Pending& pending : _pending)
            pending.Instance->LinkChildren();
        for (const Pending& pending : _pending)
            pending.Instance->OnCreated();
        for (const Pending& pending : _pending)
            pending.Instance->_created = true;
    }

private:
    // Element stays valid because the Builder's _source keeps the tree alive.
    struct Pending {
        TypeId Type;
        const Markup* Element;
        Component* Instance = nullptr;
        std::vector<InjectedField*> Fields;
    };

    void Attach(std::string_view name, const Markup& markup, SceneObject& object) {
        const ComponentType* type = ComponentType::Find(name);
        if (!type)
            markup.Fail(Format("\"{}\" is neither a piece nor a registered component", name));
        Pending& pending = _pending.emplace_back(type->Type, &markup);
        pending.Instance = &object.Attach(*type, pending.Fields);
        // Read from the element that names the component: with="A B" enabled="false" switches off
        // both, while an Add carries an `enabled` of its own.
        markup.Read("enabled", pending.Instance->_enabled);
    }

    Template _source;
    std::vector<Pending> _pending;
    std::vector<const Markup*> _elements;
};

// A missing file is remembered as null, so the many tags that are no piece cost one read per
// folder. The pointer holds until Expand drops the entry.
const Markup* Templates::ReadFile(std::string_view path) {
    auto file = _files.find(path);
    if (file == _files.end()) {
        const auto text = _read(path);
        file = _files.emplace(path, text ? Markup::Keep(Markup::Parse(*text, Format("{}.xml", path))) : nullptr).first;
    }
    return file->second.get();
}

Template Templates::Expand(const Markup& file) {
    // Kept for as long as an object made from it lives, which for most is as long as the game runs.
    Template expanded =
        Markup::Keep(TemplateExpander([this](std::string_view path) { return ReadFile(path); }).Expand(file));
    // The pieces of the kit are asked for by template after template. Another file, loaded whole or included, has
    // given its template all it holds, and is read again in the rare case that a later one includes it too.
    std::erase_if(_files, [](const auto& entry) {
        // Null entries stay, whatever their folder. Of the files found, "kit/Button" would stay
        // and "menu/Main" would go.
        return entry.second && std::ranges::none_of(TemplateExpander::PieceFolders, [&](std::string_view folder) {
                   return entry.first.starts_with(folder);
               });
    });
    return expanded;
}

// `file` must not be used after Expand, which may have dropped it; the expanded tree is a copy of
// its own.
Template Templates::TryLoad(std::string_view path) {
    if (const auto loaded = _templates.find(path); loaded != _templates.end())
        return loaded->second;
    const Markup* file = ReadFile(path);
    return file ? _templates.emplace(path, Expand(*file)).first->second : nullptr;
}

Template Templates::Load(std::string_view path) {
    Template source = TryLoad(path);
    if (!source)
        Fail("There is no template \"{}\"", path);
    return source;
}

// The result is not kept under any path, so each call parses and expands anew. Pieces still come
// through this object's reader.
Template Templates::Parse(std::string_view text, std::string_view file) {
    return Expand(Markup::Parse(text, file));
}

// The root is created under its parent before anything is built, so a failure at any stage has to
// take it away again.
SceneObject& Templates::Instantiate(const Template& source, SceneObject& parent, const InstantiateOptions& options) {
    const std::string id = source->Get("id");
    const bool active = options.Active.value_or(source->Get("active", true));
    SceneObject& root = parent.CreateChild(options.Name.empty() ? id : options.Name, active);
    try {
        Builder builder(source);
        builder.Build(*source, root);
        if (options.BeforeInjection)
            options.BeforeInjection(root);
        // The container is asked for only after BeforeInjection, which may have given the scene
        // one of its own through CreateContainer.
        builder.Complete(parent.OwningScene().Services());
    } catch (...) {
        // Doomed objects are deleted at the end of the frame, so the half-built root is switched
        // off at once.
        root.SetActive(false);
        root.Destroy();
        throw;
    }
    root.RefreshComponents();
    return root;
}

SceneObject& Templates::Instantiate(std::string_view path, SceneObject& parent, const InstantiateOptions& options) {
    return Instantiate(Load(path), parent, options);
}

bool Templates::MakeDeferred(SceneObject& object) {
    if (!object._deferred)
        return false;
    // Cleared before the children are made, so that a second call, even from one of their hooks,
    // does not make them twice.
    object._deferred = false;
    // Each child is a template of its own here and passes through all stages before its next
    // sibling is begun. Add elements were already attached by Build.
    for (const Markup& child : object._source->Children)
        if (child.Tag != "Add")
            Instantiate(Template(object._source, &child), object);
    return true;
}

// _source is the element the original was built from, not the top of its template, so one row can
// be cloned without its list. The clone gets the same source and can be cloned in turn.
SceneObject& Templates::Clone(const SceneObject& original, SceneObject& parent, const InstantiateOptions& options) {
    if (!original._source)
        Fail("{} was not made from a template, and cannot be cloned", original.Path());
    return Instantiate(original._source, parent, options);
}
