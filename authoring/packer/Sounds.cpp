/*
 * Renders each sound recipe to a WAV file beside it, in a job of its own.
 */
#include "authoring/packer/Steps.h"
#include "authoring/packer/sound/Synthesiser.h"

namespace packer {

void SynthesiseSounds(Workspace& workspace) {
    // Captures nothing: the result depends on the recipe alone, whose digest and path are in the
    // cache key.
    const auto synthesise = [](const Files& inputs) -> Files {
        const File& recipe = inputs.front();
        const auto samples = Synthesise(SoundRecipe::Parse(recipe.Bytes(), recipe.Path()));
        return {File(recipe.Folder() + "/" + recipe.Stem() + ".wav", EncodeWav(samples))};
    };
    std::vector<Job> jobs;
    for (const File& recipe : workspace.Take("sounds/", ".sound"))
        jobs.push_back({recipe.Path(), {recipe}, synthesise});
    workspace.Run(jobs);
}

} // namespace packer
