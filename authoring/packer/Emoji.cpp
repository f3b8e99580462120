#include "authoring/packer/BundleBuilder.h"
#include "authoring/packer/Steps.h"
#include "engine/base/Format.h"

namespace packer {
namespace {

constexpr std::string_view Folder = "@lobehub/fluent-emoji-3d/assets";
/// Pixels a side: sharp in chat and names on the largest screens, and 32 of them with their padding fill a page of
/// 1024 by 128 exactly, half a megabyte when it is drawn. A chat's emoji come from all over the set, so an atlas is
/// kept small: what a screen shows costs little more than its own pictures.
constexpr int Side = 56;
constexpr size_t PerAtlas = 32;

} // namespace

void ShipEmoji(Workspace& workspace) {
    const Files sources = workspace.FromPackageFolder(std::string(Folder), ".webp");
    // Neighbours in the order of their codes are the same face in its skin tones, which are typed together.
    std::string index;
    std::vector<Job> jobs;
    for (size_t first = 0; first < sources.size(); first += PerAtlas) {
        const size_t number = first / PerAtlas;
        const Files pictures(sources.begin() + first, sources.begin() + std::min(first + PerAtlas, sources.size()));
        for (const File& picture : pictures)
            index += Format("{} {}\n", picture.Stem(), number);
        const std::string path = Format("emoji/{}.bundle", number);
        jobs.push_back({path, pictures, [path, number](const Files& inputs) {
                            BundleBuilder builder;
                            const size_t atlas = builder.Add(AssetKind::Atlas, Format("emoji{}", number));
                            for (const File& picture : inputs)
                                builder.AddSprite(picture.Stem(), Blaming(picture.Path(), [&] {
                                                      return Picture::FromWebP(picture.Bytes(), Side);
                                                  }));
                            builder.EndMembers(atlas);
                            return Files{File(path, builder.Finish())};
                        }});
    }
    workspace.Run(jobs);
    workspace.Add(File("emoji/index.txt", std::move(index)));
}

} // namespace packer
