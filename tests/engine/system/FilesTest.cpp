/*
 * Exercises file access, folder locking, preferences and resource lookup on real files below a
 * temporary folder. The tests share a fixture whose file system can be told to fail after a number
 * of steps or to act as a full disk; they drive it through _files and then check what can be read
 * back. Resources lists its folder when it is built, so a test has to write its files first.
 */
#include "engine/system/DiskFileSystem.h"
#include "engine/system/FolderLock.h"
#include "engine/system/PersistentFolder.h"
#include "engine/system/Preferences.h"
#include "engine/system/Resources.h"
#include "tests/support/FaultyFileSystem.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>
#include <malloc.h>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/allocator_interface.h>
// The two checks above are nested because a preprocessor without __has_feature could not parse the
// inner one, even behind an &&.
#define SANITIZED_HEAP 1
#endif
#endif

class Files : public testing::Test {
protected:
    TempFolder _folder;
    FaultyFileSystem _files;
};

TEST_F(Files, AnAtomicWriteThatFailsAtAnyStepKeepsTheOldContent) {
    const std::string path = _folder / "save";
    _files.WriteAtomically(path, "old");
    // With 0, 1 or 2 steps allowed, the write is stopped at a different point each time, and the
    // old bytes must still be there whole.
    for (int steps = 0; steps < 3; ++steps) {
        _files.StepsLeft = steps;
        EXPECT_THROW(_files.WriteAtomically(path, "newer"), FileError);
        EXPECT_EQ(_files.Read(path), "old");
    }
    _files.StepsLeft.reset();
    _files.DiskFull = true;
    EXPECT_THROW(_files.WriteAtomically(path, "newer"), FileError);
    // A failed write has to clear away whatever it made beside the target, so only the one name is
    // left.
    EXPECT_THAT(_files.List(_folder.Path()), testing::ElementsAre("save"));
    _files.DiskFull = false;
    _files.WriteAtomically(path, "newer");
    EXPECT_EQ(_files.Read(path), "newer");

    // The same bytes again take no step at all: they reached the disk when they were written.
    _files.StepsLeft = 0;
    _files.WriteAtomically(path, "newer");
    EXPECT_EQ(_files.Read(path), "newer");
    // Different bytes do need steps, so a budget of one runs out here, while the matching content
    // before got by with none.
    _files.StepsLeft = 1;
    EXPECT_THROW(_files.WriteAtomically(path, "newest"), FileError);
    EXPECT_EQ(_files.Read(path), "newer");
}

TEST_F(Files, AnUnusableDataFolderSaysWhatToDo) {
    _files.Write(_folder / "file", "");
    EXPECT_THAT([&] { PersistentFolder(_files, _folder / "file/data"); },
                testing::ThrowsMessage<FileError>(testing::HasSubstr("--data-dir")));
}

TEST_F(Files, ADataFolderIsHeldByOneGameAtATime) {
    const std::string folder = _folder / "saves";
    auto first = FolderLock::Take(folder);
    ASSERT_TRUE(first);
    EXPECT_FALSE(FolderLock::Take(folder));
    EXPECT_TRUE(FolderLock::Take(_folder / "other"));
    first.reset();
    EXPECT_TRUE(FolderLock::Take(folder));
    // A folder that cannot be made is not the lock's to report.
    _files.Write(_folder / "file", "");
    EXPECT_TRUE(FolderLock::Take(_folder / "file/data"));
}

TEST_F(Files, PreferencesOutlastARunAndSurviveDamage) {
    const PersistentFolder data(_files, _folder / "new/data");
    Preferences(_files, data).SetInt("Volume", 3);
    // A fresh object knows nothing of the one that set the value, so the 3 must come from the
    // file.
    EXPECT_EQ(Preferences(_files, data).GetInt("Volume"), 3);
    _files.Write(data.PathOf("preferences.json"), "[");
    EXPECT_EQ(Preferences(_files, data).GetInt("Volume", 7), 7);
}

TEST_F(Files, ResourcesAreFoundWithoutExtensionAndOnlyInTheirFolder) {
    _files.CreateFolder(_folder / "data/tables");
    _files.Write(_folder / "data/tables/Levels.csv", "rows");
    // Shares the prefix "tables" with the folder, so a listing that compared bare text without the
    // separator would wrongly include it.
    _files.Write(_folder / "data/tables2.csv", "");
    _files.Write(_folder / "secret.txt", "");
    const Resources resources(_folder / "data");
    EXPECT_EQ(resources.Load("tables/Levels"), "rows");
    EXPECT_THAT(resources.List("tables"), testing::ElementsAre("tables/Levels.csv"));
    EXPECT_FALSE(resources.TryLoad("../secret.txt"));
    EXPECT_THROW(resources.Load("tables/Missing"), FileError);
}

TEST_F(Files, OfResourcesThatShareAStemTheFileOfThatNameWinsThenTheFirstByName) {
    for (const char* file :
         {"icons/star.webp", "icons/star.png", "icons/star", "icons/moon.v2.png", "icons/.keep", "icons.d/sun.png"}) {
        const std::string path = _folder / "data/" + file;
        _files.CreateFolder(std::filesystem::path(path).parent_path());
        // Each file holds its own path, so the text loaded tells which file was chosen.
        _files.Write(path, file);
    }
    const Resources resources(_folder / "data");
    const std::pair<const char*, const char*> cases[] = {
        {"icons/star", "icons/star"},   {"icons/star.webp", "icons/star.webp"}, {"icons/moon.v2", "icons/moon.v2.png"},
        {"icons/.keep", "icons/.keep"}, {"icons.d/sun", "icons.d/sun.png"},
    };
    for (const auto& [asked, found] : cases)
        EXPECT_EQ(resources.TryLoad(asked), found) << asked;
    EXPECT_FALSE(resources.Exists("icons/moon")) << "only the last extension is left out";
    EXPECT_FALSE(resources.Exists("icons/sta"));
    EXPECT_THAT(resources.List("icons", ".png"), testing::ElementsAre("icons/moon.v2.png", "icons/star.png"));
    EXPECT_THAT(resources.List("icons.d"), testing::ElementsAre("icons.d/sun.png"));
}

namespace {

size_t HeapInUse() {
#ifdef SANITIZED_HEAP
    // The sanitizer replaces malloc, so glibc's own count would miss these allocations.
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

} // namespace

TEST_F(Files, TheShippedFolderIsListedOnceWhileAnyoneHoldsItAndAnotherFolderEachTime) {
    // The game and its built-in server both name the shipped files: two thousand of them, whose list is kept once.
    size_t before = HeapInUse();
    const Resources first;
    const size_t listed = HeapInUse() - before;
    before = HeapInUse();
    // Built while the first is still alive, since the list is shared only as long as someone holds
    // it.
    const Resources second;
    EXPECT_LT(HeapInUse() - before, listed / 10) << "a list of " << listed << " bytes";
    EXPECT_EQ(second.List(), first.List());
    // Held for the game's life, the paths lie in one block, and each costs a few numbers besides.
    size_t pathBytes = 0;
    const std::vector<std::string> paths = first.List();
    for (const std::string& path : paths)
        pathBytes += path.size();
    // Beyond the text itself each path may cost 12 bytes: for 2,000 paths that is 24,000, plus
    // 4,096 for fixed costs.
    EXPECT_LT(listed, pathBytes + 12 * paths.size() + 4096) << paths.size() << " paths of " << pathBytes << " bytes";

    // Any other folder may change between two lists: the tests write theirs.
    _files.Write(_folder / "a.txt", "a");
    const Resources earlier(_folder.Path());
    _files.Write(_folder / "b.txt", "b");
    EXPECT_THAT(Resources(_folder.Path()).List(), testing::ElementsAre("a.txt", "b.txt"));
    // The list was taken when this object was built, before b.txt was written, and List does not
    // look again.
    EXPECT_THAT(earlier.List(), testing::ElementsAre("a.txt"));
}

TEST_F(Files, AFileIsReadWholeWhateverItsSize) {
    std::string large(200'003, '\0');
    // The pattern repeats every 23 bytes, which does not divide 4,096, so a block of that size
    // read twice or dropped would shift the letters.
    for (size_t at = 0; at < large.size(); ++at)
        large[at] = char('a' + at % 23);
    for (const std::string& content : {std::string(), std::string("x"), large}) {
        const std::string path = _folder / "file";
        _files.Write(path, content);
        const std::string read = _files.Read(path);
        EXPECT_EQ(read.size(), content.size());
        // EXPECT_EQ would print both strings on a mismatch, up to 200,003 characters each.
        EXPECT_TRUE(read == content);
        // Not kept in a string grown by doubling.
        EXPECT_LT(read.capacity(), content.size() + 4096);
    }
    // A file whose size is not known ahead is read to its end.
    EXPECT_THAT(DiskFileSystem().Read("/proc/self/status"), testing::HasSubstr("VmRSS"));
}

TEST_F(Files, ARangeIsCutShortWhereTheFileEnds) {
    const std::string path = _folder / "file";
    _files.Write(path, "0123456789");
    EXPECT_EQ(_files.ReadRange(path, 2, 3), "234");
    EXPECT_EQ(_files.ReadRange(path, 8, 5), "89");
    // A start past the end, 12 in a file of 10 bytes, gives empty text and not an error; a missing
    // file still throws.
    EXPECT_EQ(_files.ReadRange(path, 12, 5), "");
    EXPECT_THROW(_files.ReadRange(_folder / "missing", 0, 1), FileError);
}
