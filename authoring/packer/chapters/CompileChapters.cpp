/*
 * Compiles the chapter sources in the workspace into bundles, portraits and tables; with no
 * chapters it does nothing. The cast is read first, because every chapter is read against it.
 */
#include "authoring/packer/Steps.h"
#include "authoring/packer/chapters/ChapterSource.h"

namespace packer {

void CompileChapters(Workspace& workspace) {
    using namespace chapters;
    const int count = int(workspace.Find("chapters/", "/chapter.xml").size());
    if (count == 0)
        return;

    const File castFile = workspace.Get("chapters/cast.xml");
    const Cast cast = Blaming(castFile.Path(), [&] { return ReadCast(castFile, workspace); });
    std::vector<Chapter> all;
    // The count stands in for the folder names, so these must run from 1 without a gap.
    for (int number = 1; number <= count; ++number) {
        const File file = workspace.Get(Format("chapters/{}/chapter.xml", number));
        all.push_back(Blaming(file.Path(), [&] { return ReadChapter(file, number, cast, workspace); }));
        WriteBundles(all.back(), workspace);
    }
    WritePortraits(cast, all.front(), workspace);
    WriteTables(all, cast, workspace);
    workspace.Take("chapters/", "/chapter.xml");
    workspace.Take(castFile.Path(), "");
}

} // namespace packer
