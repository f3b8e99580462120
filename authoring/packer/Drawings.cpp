/*
 * Turns SVG files into pictures. RasteriseDrawings expands the files into variants, then gives
 * each drawing that stands alone a job whose inputs are the drawing itself and what it embeds,
 * found by following the image references. The job writes those inputs into the drawing as data
 * addresses and renders the result. The inputs are gathered before the jobs run, because their
 * digests are part of the cache key: a change in an embedded drawing makes the outer one render
 * again. FetchObjectPictures does the simpler work of scaling package pictures that a list names.
 */
#include "authoring/packer/Definitions.h"
#include "authoring/packer/Picture.h"
#include "authoring/packer/Steps.h"
#include "authoring/packer/Xml.h"
#include "engine/base/Format.h"

#include <algorithm>
#include <sstream>

#include <glib.h>

namespace packer {
namespace {

constexpr std::string_view PicturePrefix = "picture:";
constexpr int DeepestEmbedding = 8;
constexpr uint8_t FaintestVisible = 8;

/// The SVG files and their variants, by path.
using Drawings = std::map<std::string, File>;

std::string ObjectPicturePath(std::string_view code) {
    return Format("@lobehub/fluent-emoji-3d/assets/{}.webp", code);
}

/// One drawing for each `<variant name="green" top="#8fe03c"/>`, with its attributes put in for `{top}`.
Files VariantsOf(const File& file) {
    const pugi::xml_document document = ParseXml(file.Bytes());
    Files variants;
    for (const pugi::xml_node variant : document.document_element().children("variant")) {
        std::string text = file.Bytes();
        // Doubled braces are literal to Format, so the attribute `top` searches for `{top}`. The
        // replacement works on the raw text before it is parsed, and a placeholder may therefore
        // stand anywhere in the drawing.
        for (const pugi::xml_attribute value : variant.attributes())
            text = Replaced(std::move(text), Format("{{{}}}", value.name()), value.value());
        // A variant `green` of `bag.svg` is named `bag_green.svg`; one without a name stays
        // `bag.svg`.
        const std::string name = variant.attribute("name").value();
        variants.emplace_back(Resolve(file, file.Stem() + (name.empty() ? "" : "_") + name + ".svg"), text);
    }
    return variants.empty() ? Files{file} : variants;
}

/// Calls `visit` with each `href` of an `<image>` and the path of the file that it means.
void ForEachImage(const File& drawing, const pugi::xml_document& document, auto visit) {
    for (const pugi::xpath_node& image : document.select_nodes("//image/@href")) {
        const std::string reference = image.attribute().value();
        visit(image.attribute(), reference.starts_with(PicturePrefix)
                                     ? ObjectPicturePath(reference.substr(PicturePrefix.size()))
                                     : Resolve(drawing, reference));
    }
}

// Walks the references depth first and puts the drawing before what it embeds, so the outermost
// one is at the front, where Rasterise looks for it. A drawing embedded in two places is listed
// twice, which does no harm to the lookup by path. Depth 0 is the outermost drawing, so eight
// levels below it are accepted, and a cycle ends in an error at the ninth.
void CollectInputs(const File& drawing, const Drawings& all, const Workspace& workspace, Files& inputs, int depth) {
    if (depth > DeepestEmbedding)
        Fail("{} embeds itself", drawing.Path());
    inputs.push_back(drawing);
    ForEachImage(drawing, ParseXml(drawing.Bytes()), [&](pugi::xml_attribute, const std::string& path) {
        if (path.ends_with(".webp"))
            inputs.push_back(workspace.FromPackage(path));
        else if (all.contains(path))
            CollectInputs(all.at(path), all, workspace, inputs, depth + 1);
        else
            Fail("there is no drawing {}", path);
    });
}

std::string DataAddress(std::string_view type, const std::string& bytes) {
    const std::unique_ptr<char, decltype(&g_free)> encoded(
        g_base64_encode(reinterpret_cast<const guchar*>(bytes.data()), bytes.size()), g_free);
    return Format("data:{};base64,{}", type, encoded.get());
}

/// The drawing with all that it embeds written into it.
std::string SelfContained(const File& drawing, const Files& inputs) {
    // The document is const, but pugixml's nodes and attributes are handles into it, and the edits
    // below reach the tree that ToText prints.
    const pugi::xml_document document = ParseXml(drawing.Bytes());
    pugi::xml_node root = document.document_element();
    // An embedded drawing is parsed as a document of its own, where it cannot inherit the
    // namespace from the one around it.
    if (!root.attribute("xmlns"))
        root.append_attribute("xmlns") = "http://www.w3.org/2000/svg";
    ForEachImage(drawing, document, [&](pugi::xml_attribute reference, const std::string& path) {
        // The result is used unchecked: CollectInputs followed the same references and has either
        // listed this path or failed.
        const File& source = *std::ranges::find(inputs, path, &File::Path);
        const std::string address = path.ends_with(".webp")
                                        ? DataAddress("image/png", Picture::FromWebP(source.Bytes()).ToPng())
                                        : DataAddress("image/svg+xml", SelfContained(source, inputs));
        reference = address.c_str();
    });
    return ToText(root);
}

/// For `data-crop="256"`: the drawing's visible part, in the middle of a square of that side.
Picture Cropped(const pugi::xml_document& document) {
    // Renders the drawing once to measure it, and then again as a nested drawing whose viewBox is
    // the measured box.
    pugi::xml_node root = document.document_element();
    const Picture whole = Picture::FromSvg(ToText(root));
    // The box starts inside out, and the first visible pixel sets all four sides. Right and bottom
    // are exclusive: visible columns 10 to 19 give left 10 and right 20, and the viewBox below
    // then starts at 9 and is 12 wide, a margin of one on both sides.
    uint32_t left = whole.Width, top = whole.Height, right = 0, bottom = 0;
    for (uint32_t y = 0; y < whole.Height; ++y) {
        for (uint32_t x = 0; x < whole.Width; ++x) {
            if (whole.At(x, y)[3] > FaintestVisible) {
                left = std::min(left, x), right = std::max(right, x + 1);
                top = std::min(top, y), bottom = std::max(bottom, y + 1);
            }
        }
    }
    // A visible pixel makes this at least 1, so 0 means that none was found.
    if (right == 0)
        Fail("there is nothing to see");

    const int side = root.attribute("data-crop").as_int();
    // Subtracting a float keeps a left or top of 0 from wrapping round as an unsigned number: it
    // becomes -1. The aspect ratio is spelled out because FromSvg would otherwise fill in `none`
    // and stretch the drawing to the square.
    return Picture::FromSvg(Format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{0}" )"
                                   R"(viewBox="{1} {2} {3} {4}" preserveAspectRatio="xMidYMid">{5}</svg>)",
                                   side, left - 1.f, top - 1.f, right - left + 2, bottom - top + 2, ToText(root)));
}

Files Rasterise(const Files& inputs) {
    const File& drawing = inputs.front();
    const std::string svg = SelfContained(drawing, inputs);
    const pugi::xml_document document = ParseXml(svg);
    const bool isCropped = document.document_element().attribute("data-crop");
    const Picture picture = isCropped ? Cropped(document) : Picture::FromSvg(svg);
    return {File(Resolve(drawing, drawing.Stem() + ".picture"), picture.Save())};
}

} // namespace

void RasteriseDrawings(Workspace& workspace) {
    Drawings drawings;
    for (const File& file : workspace.Take("", ".svg"))
        for (const File& variant : Blaming(file.Path(), [&] { return VariantsOf(file); }))
            if (!drawings.emplace(variant.Path(), variant).second)
                Fail("{}: {} is drawn twice", file.Path(), variant.Path());

    std::vector<Job> jobs;
    for (const auto& [path, drawing] : drawings) {
        // These are only ever embedded.
        if (drawing.Stem().starts_with('_') || path.starts_with("chapters/"))
            continue;
        jobs.push_back({path, {}, Rasterise});
        // Looks references up among all the drawings, including those skipped above. The job is
        // already in the list, so its inputs are filled in place.
        Blaming(path, [&] { CollectInputs(drawing, drawings, workspace, jobs.back().Inputs, 0); });
    }
    workspace.Run(jobs);
}

void FetchObjectPictures(Workspace& workspace) {
    std::vector<Job> jobs;
    for (const File& list : workspace.Take("", ".pictures")) {
        for (const Definition& line : ReadDefinitions(list)) {
            std::string code;
            int side = 0;
            // A value `1f381 128` gives the code and a side of 128. Without a number the side
            // stays 0, and the picture keeps its own size.
            std::istringstream(line.Value) >> code >> side;
            const File source = Blaming(line.Place, [&] { return workspace.FromPackage(ObjectPicturePath(code)); });
            const std::string path = Resolve(list, line.Key + ".picture");
            // The name holds the whole value because the job's name is part of the cache key. The
            // side is captured by the function and is not among the inputs, so a new size would
            // otherwise find the old picture.
            jobs.push_back({Format("{} ({})", path, line.Value), {source}, [=](const Files& inputs) {
                                return Files{File(path, Picture::FromWebP(inputs[0].Bytes(), side).Save())};
                            }});
        }
    }
    workspace.Run(jobs);
}

} // namespace packer
