/*
 * Turns a parsed template into a plain tree by putting a copy of a piece's body in the place of
 * each element that names one. Expand treats the whole file as a use without a tag; from there
 * UsePiece and ExpandElement call each other down the tree, while _open holds the pieces in
 * progress so that none is entered again inside itself. Within a use the order matters: parameters
 * are filled, the user's attributes laid over the body, the body expanded, and only then Set
 * elements and slot content worked into the result.
 */
#include "engine/scene/TemplateExpander.h"

#include "engine/base/Format.h"
#include "engine/base/Strings.h"

#include <algorithm>
#include <optional>

namespace {

bool IsPiece(const Markup& element) {
    return element.Tag == "Template" || element.Tag == "Define";
}

// A file whose root is neither Template nor Define is its own body, so an ordinary file can be
// included as it stands. Nested Defines do not count: two Defines and one Object give the Object,
// while two Objects, or none, are an error.
const Markup& BodyOf(const Markup& piece) {
    if (!IsPiece(piece))
        return piece;
    const auto isBody = [](const Markup& child) { return child.Tag != "Define"; };
    if (std::ranges::count_if(piece.Children, isBody) != 1)
        piece.Fail("needs exactly one root element");
    return *std::ranges::find_if(piece.Children, isBody);
}

/// An attribute's text, or "" if there is none, without a copy.
std::string_view ValueOf(const Markup& element, std::string_view name) {
    const std::string* value = element.Find(name);
    return value ? std::string_view(*value) : std::string_view();
}

// The value is copied before the erase, since it goes with the attribute. An absent attribute
// gives an empty string, just as an empty one does.
std::string TakeAttribute(Markup& element, std::string_view name) {
    const auto named =
        std::ranges::find_if(element.Attributes, [name](const Markup::Attribute& held) { return held.Name == name; });
    std::string value = named != element.Attributes.end() ? named->Value.String() : std::string();
    element.Erase(name);
    return value;
}

/// Whether `text` holds "{name}", found without making that string.
bool Mentions(std::string_view text, std::string_view name) {
    for (size_t brace = text.find('{'); brace != text.npos; brace = text.find('{', brace + 1))
        if (const std::string_view after = text.substr(brace + 1);
            after.starts_with(name) && after.substr(name.size()).starts_with('}'))
            return true;
    return false;
}

// Works through the parameters in the order they are declared, on the text as filled so far. With
// a="{b}" declared before b="x", "{a}" becomes "{b}" and then "x"; declared the other way round,
// it would stop at "{b}".
void FillParameters(Markup& element, const std::vector<Markup::Attribute>& parameters) {
    element.Attributes.EraseIf([&](Markup::Attribute& attribute) {
        if (attribute.Value.View().find('{') == std::string_view::npos)
            return false;
        // Filled in full before it is kept as a word, so that no half-filled text is kept with it.
        std::optional<std::string> filled;
        for (const auto& parameter : parameters) {
            const std::string_view text = filled ? std::string_view(*filled) : attribute.Value.View();
            if (Mentions(text, parameter.Name))
                filled = Strings::Replace(text, Format("{{{}}}", parameter.Name), parameter.Value);
        }
        if (filled)
            attribute.Value = Markup::Word(*filled);
        // An attribute that filling has emptied is dropped as if never written, so a nested piece
        // falls back to its own default for it. An empty "if" has to stay: IsKept takes it as
        // false, but would keep the element if the attribute were gone.
        return attribute.Value.empty() && attribute.Name != "if";
    });
    for (Markup& child : element.Children)
        FillParameters(child, parameters);
}

// Empty text and "false" do not hold, any other text does: if="0" keeps the element, if="" drops
// it. Both conditions are erased as they are read, so a kept element carries neither further.
bool IsKept(Markup& element) {
    const auto holds = [&](std::string_view name) {
        const std::string_view value = ValueOf(element, name);
        // Worked out before the erase, because the value is a view of the attribute's own text.
        const bool held = !value.empty() && value != "false";
        element.Erase(name);
        return held;
    };
    return (!element.Has("if") || holds("if")) && !holds("unless");
}

/// Copies attributes over those of `target`; components add up instead.
void Override(Markup& target, const Markup& source) {
    for (const auto& attribute : source.Attributes) {
        const bool listsComponents = attribute.Name == "with" || attribute.Name == "view" || attribute.Name == "window";
        if (listsComponents)
            target.Set(attribute.Name, target.Get(attribute.Name) + " " + attribute.Value.String());
        else
            target.Set(attribute.Name, attribute.Value);
    }
}

// Searches breadth first, starting with the root itself, so of two elements with the same id the
// one nearer the root is found.
Markup* FindById(Markup& root, std::string_view id) {
    std::vector<Markup*> nearestFirst{&root};
    for (size_t i = 0; i < nearestFirst.size(); ++i) {
        if (ValueOf(*nearestFirst[i], "id") == id)
            return nearestFirst[i];
        for (Markup& child : nearestFirst[i]->Children)
            nearestFirst.push_back(&child);
    }
    return nullptr;
}

/// Moves the content that belongs in each slot there.
void FillSlots(Markup& element, std::vector<Markup>& content) {
    // Most elements have no slot of their own, and keep their children where they are.
    if (std::ranges::none_of(element.Children, [](const Markup& child) { return child.Tag == "Slot"; })) {
        for (Markup& child : element.Children)
            FillSlots(child, content);
        return;
    }
    Markup::List<Markup> children;
    for (Markup& child : element.Children) {
        if (child.Tag != "Slot") {
            FillSlots(child, content);
            children.push_back(std::move(child));
            continue;
        }
        // An item without a slot attribute counts as having the empty name. An Add is never taken,
        // and is left for the root of the piece.
        const auto elsewhere = [name = child.Get("name")](const Markup& item) {
            return item.Tag == "Add" || ValueOf(item, "slot") != name;
        };
        // Stable, so that items keep their written order both in the slot and among those left
        // over: from a, b and c with only b meant for this slot, a and c remain.
        const auto taken = std::stable_partition(content.begin(), content.end(), elsewhere);
        for (auto item = taken; item != content.end(); ++item) {
            item->Erase("slot");
            // The item is not searched in turn: a Slot inside it was written by the user of this
            // piece, and waits for the piece around that use.
            children.push_back(std::move(*item));
        }
        // Later slots see only what is left, so of two with the same name the first takes
        // everything.
        content.erase(taken, content.end());
    }
    element.Children = std::move(children);
}

} // namespace

Markup TemplateExpander::Expand(const Markup& file) {
    return UsePiece({.Where = file.Where}, file, file);
}

// On entry `file` is where the element is written; when a piece is found it is where that piece
// lies, which is where the names in its body are looked up. Defines win over folders, and kit/
// over pieces/. An open piece is passed over, so its own tag inside it falls through to the next
// match or to null, but an Include of an open file is an error.
const Markup* TemplateExpander::FindPiece(const Markup& element, const Markup*& file) {
    const auto isOpen = [this](const Markup* piece) { return std::ranges::find(_open, piece) != _open.end(); };
    if (element.Tag == "Include") {
        file = _files(element.Require("src"));
        if (!file || isOpen(file))
            element.Fail(Format("\"{}\" {}", element.Require("src"), file ? "includes itself" : "does not exist"));
        return file;
    }
    for (const Markup& child : file->Children)
        if (child.Tag == "Define" && child.Require("name") == element.Tag && !isOpen(&child))
            return &child;
    for (const std::string_view folder : PieceFolders)
        if (const Markup* piece = _files(Format("{}{}", folder, element.Tag)); piece && !isOpen(piece))
            return file = piece;
    return nullptr;
}

// Conditions are tested before expansion, so the pieces of a dropped element are never looked up.
void TemplateExpander::ExpandChildren(Markup& element, const Markup& file) {
    Markup::List<Markup> children;
    children.reserve(element.Children.size());
    for (Markup& child : element.Children)
        if (child.Tag != "Define" && IsKept(child))
            children.push_back(child.Tag == "Add" ? std::move(child) : ExpandElement(std::move(child), file));
    element.Children = std::move(children);
}

Markup TemplateExpander::ExpandElement(Markup element, const Markup& file) {
    // Children are expanded first, with the file they are written in, so content handed to a piece
    // finds its names there and not in the piece's file.
    ExpandChildren(element, file);
    const Markup* pieceFile = &file;
    const Markup* piece = FindPiece(element, pieceFile);
    if (!piece)
        return element;
    // FindPiece has used it; left in, Override would write it onto the included root.
    if (element.Tag == "Include")
        element.Erase("src");
    return UsePiece(std::move(element), *piece, *pieceFile);
}

Markup TemplateExpander::UsePiece(Markup use, const Markup& piece, const Markup& pieceFile) {
    // A Define's name is what it is called by, not a parameter. Parameters are taken out of `use`
    // so that Override does not also write them onto the body.
    std::vector<Markup::Attribute> parameters;
    parameters.reserve(piece.Attributes.size());
    if (IsPiece(piece))
        for (const auto& declared : piece.Attributes)
            if (piece.Tag == "Template" || declared.Name != "name")
                parameters.push_back({declared.Name, use.Has(declared.Name)
                                                         ? Markup::Word(TakeAttribute(use, declared.Name))
                                                         : declared.Value});

    // The user's attributes go on before the body is expanded, so they also reach a piece that it builds on.
    Markup body = BodyOf(piece);
    // Done before Override, so braces in the user's own attributes are not filled from this
    // piece's parameters.
    FillParameters(body, parameters);
    // This names a place in the piece around the use, not in this body, so it is kept aside and
    // put on the finished root.
    const std::string slot = TakeAttribute(use, "slot");
    Override(body, use);
    // Open only while the body is expanded. The user's children were expanded earlier, and may use
    // the same piece again.
    _open.push_back(&piece);
    Markup root = ExpandElement(std::move(body), pieceFile);
    _open.pop_back();

    std::vector<Markup> content;
    for (Markup& child : use.Children) {
        if (child.Tag != "Set") {
            content.push_back(std::move(child));
            continue;
        }
        const std::string id = TakeAttribute(child, "id");
        // Looked for after expansion, so ids inside the pieces that the body builds on are found
        // too.
        Markup* target = FindById(root, id);
        if (!target)
            child.Fail(Format("<{}> has no element with the id \"{}\"", use.Tag, id));
        Override(*target, child);
        std::ranges::move(child.Children, std::back_inserter(target->Children));
    }
    FillSlots(root, content);
    std::ranges::move(content, std::back_inserter(root.Children));

    if (!slot.empty())
        root.Set("slot", slot);
    // The root now stands for the element the user wrote. Expand passes an empty tag, and its root
    // keeps its own place.
    if (!use.Tag.empty()) {
        root.Where = use.Where;
        root.WrittenTag = use.Tag;
    }
    return root;
}
