/*
 * Runs the pipelines that move records between files and the List or Single they fill, in CSV and
 * two JSON layouts. File prepares a stored text in a temporary folder and Cache builds a
 * single-record pipeline on it; both go through Files, so a full disk can be played. The pipelines
 * differ in what repetition and damage do: a shipped table is read once, an engine table may be
 * loaded again, and a damaged cache gives an initial record instead of an error.
 */
#include "core/serialization/CsvCollectionSerializer.h"
#include "data/configs/GameConfigs.h"
#include "data/pipelines/NativeJsonPipelines.h"
#include "data/pipelines/SaveLoadPipeline.h"
#include "data/pipelines/SingleSaveLoadPipeline.h"
#include "engine/system/Resources.h"
#include "tests/data/Fruit.h"
#include "tests/support/FaultyFileSystem.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

class PipelinesTest : public testing::Test {
protected:
    // Without text nothing is written, so the path names a missing file, or whatever an earlier
    // call left there.
    StoredText File(const std::string& name, const char* text = nullptr) {
        if (text)
            Files.Write(Folder / name, text);
        return {Shipped, Files, KilnPath::Absolute(Folder / name)};
    }

    SingleSaveLoadPipeline Cache(StoredText path) const {
        return SingleSaveLoadPipeline({.Value = Single,
                                       .Codec = Codec,
                                       .InitialValueFactory = [] { return Fruit::New("initial"); },
                                       .DataPath = path});
    }

    // The order of these fields matters: Shipped is built from the path of Folder, and the folder,
    // declared first, is destroyed last.
    TempFolder Folder;
    FaultyFileSystem Files;
    Resources Shipped{Folder.Path()};
    RecordCodec Codec = RecordCodec::Of<Fruit>();
    std::shared_ptr<CrudCompositeRepository<Fruit>> List = std::make_shared<CrudCompositeRepository<Fruit>>();
    std::shared_ptr<Box<Fruit>> Single = std::make_shared<Box<Fruit>>();
};

TEST_F(PipelinesTest, AShippedTableFallsBackToItsBackupAndIsReadOnce) {
    SaveLoadPipeline pipeline(
        {List, Codec, TableFormat::Csv, true, File("missing"), File("backup", "Name;ID\na;0\nb;0\nc;5\nd;0\ne;1\n")});
    // The first path has no file, so the backup is read. Rows with ID 0 are numbered on from the
    // highest so far: a gets 1, b gets 2, then c brings 5 and d gets 6. The ID of e is already
    // taken by a, so e is left out.
    EXPECT_TRUE(pipeline.Load());
    EXPECT_FALSE(pipeline.Load());
    EXPECT_EQ(Listing(List->Items()), "a1 b2 c5 d6 ");
    // Save writes nothing for a shipped table, so the missing file does not appear.
    pipeline.Save();
    EXPECT_FALSE(Files.Exists(Folder / "missing"));
}

TEST_F(PipelinesTest, AReadTableKeepsItsRowsSideBySideInOneAllocation) {
    const std::pair<TableFormat, const char*> tables[] = {
        {TableFormat::Csv, "Name;ID\r\na;0\r\nb;7\r\nc;0"},
        {TableFormat::JsonList, R"({"entries":[{"Name":"a"},{"Name":"b","ID":7},{"Name":"c"}]})"},
        {TableFormat::EngineJson, R"({"Entries":[{"Name":"a"},{"Name":"b","ID":7},"damaged"]})"},
    };
    for (const auto& [format, text] : tables) {
        const std::vector<AnyRecord> rows = TableText::Read(text, format, Codec);
        ASSERT_EQ(rows.size(), 3) << text;
        const auto* first = static_cast<const Fruit*>(rows[0].get());
        for (size_t index = 0; index < rows.size(); ++index) {
            // Neighbouring addresses mean that one array holds the rows; equal ownership in both
            // directions, checked next, means that they share one reference count.
            EXPECT_EQ(static_cast<const Fruit*>(rows[index].get()), first + index) << text;
            EXPECT_FALSE(rows[index].owner_before(rows[0]) || rows[0].owner_before(rows[index])) << text;
        }
        EXPECT_EQ(static_cast<const Fruit*>(rows[1].get())->ID, 7);
        // The entry that is no object still takes up a row, with default values.
        EXPECT_EQ(static_cast<const Fruit*>(rows[2].get())->Name, format == TableFormat::EngineJson ? "" : "c");
    }

    // The rows outlive the list that they were read for, and a removed row goes alone.
    SaveLoadPipeline pipeline({List, Codec, TableFormat::Csv, true, File("table", "Name;ID\na;0\nb;0\nc;0\n")});
    EXPECT_TRUE(pipeline.Load());
    const auto kept = List->GetByID(2);
    EXPECT_TRUE(List->Remove(1));
    List->Clear();
    EXPECT_EQ(kept->Name, "b");
}

TEST_F(PipelinesTest, AListIsSavedInEveryFormatWithoutTheRowsThatDecline) {
    for (const auto format : {TableFormat::Csv, TableFormat::JsonList, TableFormat::EngineJson}) {
        SaveLoadPipeline pipeline({List, Codec, format, false, File("list")});
        List->AddMany({Fruit::New("a"), Fruit::New("rotten"), Fruit::New("c")});
        pipeline.Save();
        // Emptied so that the listing shows what came from the file; c keeps 3 because rotten took
        // 2 in the list but was not written.
        List->Clear();
        pipeline.Load();
        EXPECT_EQ(Listing(List->Items()), "a1 c3 ");
        // List is shared by the three rounds and must be empty for the next.
        List->Clear();
    }
}

TEST_F(PipelinesTest, LoadingAnEngineTableAgainAddsNothing) {
    KilnNativeJsonPipeline pipeline(List, Codec, File("table", R"({"Entries":[{"Name":"a"},{"Name":"b","ID":9}]})"));
    EXPECT_TRUE(pipeline.Load());
    EXPECT_TRUE(pipeline.Load());
    EXPECT_EQ(Listing(List->Items()), "a1 b9 ");
}

TEST_F(PipelinesTest, AMissingOrDamagedCacheGivesTheInitialValue) {
    // The null has to come first: File writes nothing for it, so after another text it would find
    // that file instead of none.
    for (const char* text : {static_cast<const char*>(nullptr), "{}", "", R"({"Name":"ha)", "[1]", "7"}) {
        Single->SetValue(nullptr);
        Cache(File("cache", text)).Load();
        ASSERT_TRUE(Single->Value());
        EXPECT_EQ(Single->Value()->Name, "initial");
    }
}

TEST_F(PipelinesTest, AFailedSaveLeavesTheOldCache) {
    auto cache = Cache(File("cache", R"({"Name":"old"})"));
    Single->SetValue(Fruit::New("new"));
    // Save throws and the file still holds the old record, which the next Load brings back over
    // the new one in memory.
    Files.DiskFull = true;
    EXPECT_THROW(cache.Save(), FileError);
    EXPECT_TRUE(cache.Load());
    EXPECT_EQ(Single->Value()->Name, "old");
}

TEST_F(PipelinesTest, GameConfigsLoadEachEntryFromItsFirstLocation) {
    const auto loader = [&](std::vector<StoredText> paths) {
        return std::make_unique<FileLoadPipeline<Fruit>>(std::make_unique<CsvCollectionSerializer<Fruit>>(), paths);
    };
    const StoredText table = File("table", "Name\na\nb\n");
    // An empty location in front gives no rows even though a good one follows; a missing file, as
    // used below, passes on to the next.
    EXPECT_TRUE(loader({StoredText(), table})->Load().empty());

    std::unordered_map<std::string, std::shared_ptr<Fruit>> byName;
    const auto entry = std::make_shared<GameCondfigDictEntry<Fruit, std::string>>(&Fruit::Name);
    entry->Loader = loader({File("missing"), table});
    // Without auto& the lambda would return a copy of the map, and the loaded rows would never
    // reach byName.
    entry->DictionaryGetter = [&]() -> auto& { return byName; };
    GameConfigs configs;
    configs.AddRepository(entry);
    configs.AddRepository(std::make_shared<FakeConfigEntry<Fruit, int>>(&Fruit::ID));
    configs.Load();

    EXPECT_EQ((configs.Get<Fruit, std::string>("b")), byName.at("b"));
    EXPECT_FALSE((configs.Get<Fruit, int>(1)));
    EXPECT_THROW(configs.Load(), std::invalid_argument);
}
