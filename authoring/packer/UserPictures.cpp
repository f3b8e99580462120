/*
 * Converts the pictures of one folder to JPEG; they are taken out of the workspace, so the later
 * steps do not find them there.
 */
#include "authoring/packer/Picture.h"
#include "authoring/packer/Steps.h"

namespace packer {

void ShipUserPictures(Workspace& workspace) {
    constexpr std::string_view prefix = "picture_";
    std::vector<Job> jobs;
    for (const File& picture : workspace.Take("userpics/", ".picture")) {
        std::string name = picture.Stem();
        // `picture_fox` becomes `fox.jpg`; a name without the prefix is kept whole.
        if (name.starts_with(prefix))
            name = name.substr(prefix.size());
        jobs.push_back({picture.Path(), {picture}, [name](const Files& inputs) {
                            return Files{
                                File(Format("remote/userpics/{}.jpg", name), Picture::Load(inputs.front()).ToJpeg())};
                        }});
    }
    workspace.Run(jobs);
}

} // namespace packer
