/*
 * Builds the bundles that the XML lists describe, and the CSV manifests that tell where each
 * bundle is. Every bundle is first declared and given a job, whose inputs are its completed
 * description and then the files it names. The manifests come last, because their rows hold the
 * digest and checksum of the finished bundles.
 */
#include "authoring/packer/BundleBuilder.h"
#include "authoring/packer/Steps.h"
#include "authoring/packer/Xml.h"
#include "engine/base/Format.h"

#include <algorithm>
#include <set>

namespace packer {
namespace {

/// The game binds these at start-up, so they exist even while they list nothing.
constexpr const char* StandingManifests[] = {"universal",     "uos",    "icons",         "backgrounds", "static_units",
                                             "dynamic_units", "offers", "village_icons", "puzzles"};

// Also the list of tags that AddAssets accepts.
const std::map<std::string_view, AssetKind> AssetTags = {
    {"Sprite", AssetKind::Sprite},     {"Atlas", AssetKind::Atlas},
    {"Material", AssetKind::Material}, {"ObjectStorage", AssetKind::ObjectStorage},
    {"Template", AssetKind::Template}, {"Clips", AssetKind::Clips}};

// What is known of a bundle before it is built: enough to name its file and to fill its manifest
// row, apart from the digest and checksum.
struct Declared {
    std::string Manifest;
    std::string Name;
    bool IsLocal = true;
    /// The manifest's key columns.
    std::map<std::string, std::string> Cells;

    std::string Folder() const { return Format("content/Android/{}/", Manifest); }
    // A local bundle "shop" of the manifest "icons" goes to
    // "streaming/content/Android/icons/shop".
    std::string Path() const { return (IsLocal ? "streaming/" : "remote/") + Folder() + Name; }
};

void SetAttribute(pugi::xml_node node, const char* name, const std::string& value) {
    // Appending alone would leave two attributes of the same name, and a lookup would find the old
    // one.
    node.remove_attribute(name);
    node.append_attribute(name) = value.c_str();
}

/// Replaces each `<Sprites from="folder"/>` by a `<Sprite>` for every picture there.
void ExpandFolders(pugi::xml_node bundle, const File& list, const Workspace& workspace) {
    // The query's result is complete before the loop starts, so the loop may add and remove nodes.
    for (const pugi::xpath_node& found : bundle.select_nodes(".//Sprites")) {
        const pugi::xml_node folder = found.node();
        const std::string prefix = Resolve(list, Format("{}/", folder.attribute("from").value()));
        const Files pictures = workspace.Find(prefix, ".picture");
        if (pictures.empty())
            Fail("there are no pictures in {}", prefix);
        // Each sprite goes in just before the folder's node, so together they keep the order of
        // the pictures and the folder's place among its siblings. The path leaves out ".picture",
        // which InputsOf appends.
        for (const File& picture : pictures)
            SetAttribute(folder.parent().insert_child_before("Sprite", folder), "from",
                         Format("/{}/{}", picture.Folder(), picture.Stem()));
        folder.parent().remove_child(folder);
    }
}

/// The bundle's description, with full paths and names, followed by the files that it names.
Files InputsOf(pugi::xml_node bundle, const File& list, const Workspace& workspace) {
    // Must come first: the query below then finds the new sprites, and no folder that it would
    // take for a picture.
    ExpandFolders(bundle, list, workspace);
    Files inputs;
    for (const pugi::xpath_node& found : bundle.select_nodes(".//*[@from]")) {
        const pugi::xml_node asset = found.node();
        const std::string tag = asset.name();
        const bool isText = tag == "Template" || tag == "Clips";
        const std::string path = Resolve(list, asset.attribute("from").value()) + (isText ? "" : ".picture");
        const File& source = workspace.Get(path);
        // AddAssets later finds the file among the inputs by this exact path.
        SetAttribute(asset, "from", path);
        if (!asset.attribute("name"))
            SetAttribute(asset, "name", source.Stem());
        inputs.push_back(source);
    }
    // Put in front only now, because the text must hold the attributes set above. BuildBundle
    // relies on finding it first.
    inputs.insert(inputs.begin(), File(list.Path(), ToText(bundle)));
    return inputs;
}

// Walks the description depth first. An owner is added before its children and closed after them,
// so its members, nested ones included, directly follow it in the bundle.
void AddAssets(BundleBuilder& builder, pugi::xml_node parent, const Files& inputs) {
    for (const pugi::xml_node asset : parent.children()) {
        if (!AssetTags.contains(asset.name()))
            Fail("<{}> is no kind of asset", asset.name());
        const AssetKind type = AssetTags.at(asset.name());
        const std::string name = asset.attribute("name").value();
        // Without `from` this looks for an empty path and finds nothing, which only atlases,
        // materials and object storages may do.
        const auto source = std::ranges::find(inputs, std::string(asset.attribute("from").value()), &File::Path);
        const bool isText = type == AssetKind::Template || type == AssetKind::Clips;
        if (source == inputs.end() && (isText || type == AssetKind::Sprite))
            Fail("<{}> needs `from`", asset.name());

        if (type == AssetKind::Sprite) {
            builder.AddSprite(name, Picture::Load(*source));
        } else if (isText) {
            // The parsed document is dropped; the parse serves only as a check, made under the
            // name of the source file.
            Blaming(source->Path(), [&] { ParseXml(source->Bytes()); });
            const std::string bundle = asset.root().first_child().attribute("name").value();
            // In a bundle "shop", a quoted "./button" becomes "shop/button". The name is read from
            // the root, so it is the same at any depth of nesting.
            builder.Add(type, name, Replaced(source->Bytes(), "\"./", Format("\"{}/", bundle)));
        } else {
            // These kinds have no text of their own, so the field carries their colour.
            const size_t owner = builder.Add(type, name, asset.attribute("color").value());
            // The owner's own picture becomes its first member, under the same name and ahead of
            // its children.
            if (source != inputs.end())
                builder.AddSprite(name, Picture::Load(*source));
            AddAssets(builder, asset, inputs);
            builder.EndMembers(owner);
        }
    }
}

Files BuildBundle(const std::string& path, const Files& inputs) {
    BundleBuilder builder;
    AddAssets(builder, ParseXml(inputs.front().Bytes()).document_element(), inputs);
    const std::string bytes = builder.Finish();
    BundleFile::Read(bytes); // Refuses what the game would refuse.
    return {File(path, bytes)};
}

Declared Declare(pugi::xml_node bundle) {
    const pugi::xml_node list = bundle.parent();
    // The bundle's own `remote` decides; the list's counts only where the bundle has none, and
    // without either the bundle is local.
    Declared declared{list.attribute("manifest").as_string("universal"), bundle.attribute("name").value(),
                      !bundle.attribute("remote").as_bool(list.attribute("remote").as_bool())};
    // A slash in the name would change the path, and a semicolon would split the manifest's
    // column.
    if (std::string_view(bundle.name()) != "Bundle" || declared.Name.empty() ||
        declared.Name.find_first_of("/;") != std::string::npos)
        Fail("expected <Bundle> with a plain name");
    // Attributes that start with a capital are manifest columns; `name`, `remote` and `manifest`
    // are not. The list goes first, so that a bundle's value replaces the list's.
    for (const pugi::xml_node node : {list, bundle})
        for (const pugi::xml_attribute cell : node.attributes())
            if (cell.name()[0] >= 'A' && cell.name()[0] <= 'Z')
                declared.Cells[cell.name()] = cell.value();
    if (declared.Manifest == "universal")
        declared.Cells["URL"] = declared.Folder();
    return declared;
}

// The columns are the union of all the bundles' cells, in sorted order, and a bundle without a
// cell gets "0" there. With no bundles, only the header remains.
std::string ManifestOf(const std::vector<Declared>& bundles, const Workspace& workspace) {
    std::set<std::string> columns;
    for (const Declared& bundle : bundles)
        for (const auto& [column, value] : bundle.Cells)
            columns.insert(column);

    std::string table;
    for (const std::string& column : columns)
        table += column + ";";
    table += "ASSET_NAME;IS_LOCAL;HASH;CRC\n";
    for (const Declared& bundle : bundles) {
        for (const std::string& column : columns)
            table += (bundle.Cells.contains(column) ? bundle.Cells.at(column) : "0") + ";";
        const File& file = workspace.Get(bundle.Path());
        table +=
            Format("{};{};{};{}\n", bundle.Name, bundle.IsLocal, file.Digest(), BundleFile::Read(file.Bytes()).Crc);
    }
    return table;
}

} // namespace

void PackBundles(Workspace& workspace) {
    std::map<std::string, std::vector<Declared>> manifests;
    for (const char* name : StandingManifests)
        manifests[name];

    std::vector<Job> jobs;
    for (const File& list : workspace.Take("bundles/", ".bundles")) {
        const pugi::xml_document document = Blaming(list.Path(), [&] { return ParseXml(list.Bytes()); });
        for (const pugi::xml_node bundle : document.document_element().children()) {
            const std::string name = Format("{}: bundle \"{}\"", list.Path(), bundle.attribute("name").value());
            Blaming(name, [&] {
                const Declared declared = Declare(bundle);
                manifests[declared.Manifest].push_back(declared);
                // The inputs are gathered here and not in the job, so that a missing picture is
                // reported under the bundle's name.
                jobs.push_back({Format("{} for {}", name, declared.Path()), InputsOf(bundle, list, workspace),
                                std::bind_front(BuildBundle, declared.Path())});
            });
        }
    }
    // The result is not used: the call takes what is left of the folder out of the workspace. It
    // has to wait until InputsOf has looked up its sources.
    workspace.Take("bundles/", "");
    // Has to finish before the manifests are made, because ManifestOf reads each built bundle back
    // from the workspace.
    workspace.Run(jobs);
    for (const auto& [name, bundles] : manifests)
        workspace.Add(File(Format("sprite_manifest/android/{}.csv", name), ManifestOf(bundles, workspace)));
}

} // namespace packer
