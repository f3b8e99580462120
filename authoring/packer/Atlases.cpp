/*
 * Packs the pictures of each folder into an atlas bundle of their own, with one job per folder.
 * The pictures of "art/ui" become "atlases/ui.bundle"; a folder outside "art/" keeps its full path
 * as the name.
 */
#include "authoring/packer/BundleBuilder.h"
#include "authoring/packer/Steps.h"
#include "engine/base/Format.h"

namespace packer {

void PackAtlases(Workspace& workspace) {
    constexpr std::string_view artFolder = "art/";
    std::map<std::string, Files> atlases;
    for (const File& picture : workspace.Take("", ".picture")) {
        const std::string folder = picture.Folder();
        atlases[folder.starts_with(artFolder) ? folder.substr(artFolder.size()) : folder].push_back(picture);
    }

    std::vector<Job> jobs;
    for (const auto& [name, pictures] : atlases) {
        jobs.push_back({Format("atlas {}", name), pictures, [name](const Files& inputs) {
                            BundleBuilder builder;
                            // The atlas has to be added before its sprites, because EndMembers
                            // counts all that follows it as its members.
                            const size_t atlas = builder.Add(AssetKind::Atlas, name);
                            for (const File& picture : inputs)
                                builder.AddSprite(picture.Stem(), Picture::Load(picture));
                            builder.EndMembers(atlas);
                            return Files{File(Format("atlases/{}.bundle", name), builder.Finish())};
                        }});
    }
    workspace.Run(jobs);
}

} // namespace packer
