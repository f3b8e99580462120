/*
 * Tests the library, which answers lookups by record type from the loaded profile, from lists,
 * from tables with a key or from caches fed by the server. A table has to be put in place first,
 * by Patch or through a RepositoryBinder; until then a list reads as empty and additions throw.
 * The key type is part of a lookup, so one record type can lie in several tables side by side. The
 * binder tests use a container of their own beneath the engine's services.
 */
#include "data/RepositoryBinder.h"
#include "data/currency/Currencies.h"
#include "data/pipelines/ISaveLoadPipeline.h"
#include "engine/system/IFileSystem.h"
#include "tests/data/Fruit.h"
#include "tests/support/DataFixture.h"

#include <gmock/gmock.h>

using testing::HasSubstr;
using LibraryTest = DataFixture;

TEST_F(LibraryTest, AnswersFromWhicheverProfileIsLoaded) {
    EXPECT_FALSE(Data().Get<Currencies>());
    LoadProfile(R"({"Version":14,"Currencies":{"Coins":1}})");
    const auto profile = LoadProfile(R"({"Version":14,"Currencies":{"Coins":2}})");
    EXPECT_EQ(Data().Get<Currencies>()->Coins, 2);
    EXPECT_EQ(Data().Get<ProfileData>(), profile);
    EXPECT_TRUE(Data().Get<GameStats>());
    // The library looks into the profile at the time of the call, so clearing the field here takes
    // effect at once.
    profile->Currencies.reset();
    EXPECT_FALSE(Data().Get<Currencies>());
}

TEST_F(LibraryTest, ReadsAListByPositionInFourWays) {
    EXPECT_TRUE(Data().GetAll<Fruit>().empty());
    Data().Patch(std::make_shared<CrudCompositeRepository<Fruit>>());
    // On an empty list both calls give null, though position 3 of three rows throws below.
    EXPECT_FALSE(Data().Get<Fruit>(0, false) || Data().GetRepeated<Fruit>(1));
    for (const char* name : {"a", "b", "c"})
        Data().Add(Fruit::New(name));

    // The rows got the IDs 1 to 3 when added. Position 1 is b, -1 wraps to c, -4 and 99 are
    // clamped to a and c, 7 repeats as 7 % 3 = 1, which is b, and ID 1 is a.
    EXPECT_EQ(
        Listing(std::vector{Data().Get<Fruit>(1, false), Data().Get<Fruit>(-1, true), Data().GetClamped<Fruit>(-4),
                            Data().GetClamped<Fruit>(99), Data().GetRepeated<Fruit>(7), Data().GetById<Fruit>(1)}),
        "b2 c3 a1 c3 b2 a1 ");
    EXPECT_THROW(Data().Get<Fruit>(3, false), std::out_of_range);
    EXPECT_FALSE(Data().Get<Fruit>()) << "A list is no box";
    // Takes an ID and not a position, so a goes and b is the first left below 3.
    EXPECT_TRUE(Data().Remove<Fruit>(1));
    EXPECT_EQ(Data().GetAll<Fruit>().Find([](const Fruit& fruit) { return fruit.ID < 3; })->Name, "b");
    EXPECT_TRUE(Data().Clear<Fruit>());
    EXPECT_EQ(Data().Count<Fruit>(), 0);
}

TEST_F(LibraryTest, RefusesARowOfATypeThatNoTableHolds) {
    // Gives the message of the error, or an empty text when the row was accepted.
    const auto refusal = [](const std::function<void()>& add) {
        try {
            add();
        } catch (const std::runtime_error& error) {
            return std::string(error.what());
        }
        return std::string();
    };
    const auto toList = [&] { Data().Add(Fruit::New("a")); };
    const auto toKeyed = [&] { Data().Add<Fruit, std::string>(Fruit::New("a")); };
    EXPECT_THAT(refusal(toList), HasSubstr("Fruit"));
    EXPECT_THAT(refusal(toKeyed), HasSubstr("Fruit"));

    Data().Patch(std::make_shared<CrudCompositeRepository<Fruit>>());
    EXPECT_EQ(refusal(toList), "");
    EXPECT_THAT(refusal(toKeyed), HasSubstr("Fruit")) << "a list is no table keyed by name";
    EXPECT_EQ(Data().Count<Fruit>(), 1);
}

TEST_F(LibraryTest, FilesOneRecordTypeUnderEachKeyTypeAndSwapsReplaceableTables) {
    const std::string shipped = Device().Folder() / "shipped", other = Device().Folder() / "other";
    Get<IFileSystem>().Write(shipped, R"({"Entries":[{"Name":"apple","ID":4}]})");
    Get<IFileSystem>().Write(other, R"({"Entries":[{"Name":"pear"}]})");
    Container container(&TheEngine().Services());
    container.BindInstance(std::make_shared<Box<ProfileData>>());
    container.Bind<Library>();
    RepositoryBinder bind(container);
    bind.Keyed(&Fruit::Name, TableFormat::EngineJson, KilnPath::Absolute(shipped)).Replaceable("fruit");
    bind.Values(&Fruit::ID, KilnPath::Absolute(shipped));
    for (const auto& pipeline : container.ResolveAll<ISaveLoadPipeline>())
        EXPECT_TRUE(pipeline->Load());

    auto& library = container.Resolve<Library>();
    EXPECT_EQ((library.Get<Fruit, std::string>("apple")->ID), 4);
    EXPECT_EQ((library.GetValue<Fruit, int>(4)->Name), "apple");
    EXPECT_FALSE((library.Get<Fruit, int>(4))) << "That key type has a table of values";

    const auto& table = container.Resolve<ReplaceableTable>();
    // A missing file gives null instead of an empty table, so a caller must check the result
    // before patching it in.
    EXPECT_FALSE(table.Load(bind.Locate(KilnPath::Resources("missing"))));
    // The new table takes the place of the old one: apple is gone, and pear, which has no ID in
    // the file, is numbered 1.
    library.Patch(*table.Load(bind.Locate(KilnPath::Absolute(other))));
    EXPECT_EQ(Listing(library.GetAll<Fruit, std::string>()), "pear1 ");
}

TEST_F(LibraryTest, FeedsServerCachesFromTheirKeys) {
    Container container(&TheEngine().Services());
    container.BindInstance(std::make_shared<Box<ProfileData>>());
    container.Bind<Library>();
    RepositoryBinder bind(container);
    bind.ServerList<Fruit>("Fruits");
    bind.ServerRecord<Currencies>("Wallet");
    bind.ServerRecord<PlayerCurrency>("Gift", nullptr);
    auto& library = container.Resolve<Library>();
    // Passes every resolved cache the value under its own key, also when the answer lacks that
    // key. The list then keeps its rows, the wallet gets a fresh record, and the gift, bound with
    // nullptr, becomes empty.
    const auto feed = [&](const char* text) {
        const Json answer = Json::Parse(text);
        for (const auto& cache : container.ResolveAll<ICachingPipeline>())
            cache->LoadFromJsonData(answer[cache->BackupKey()]);
    };

    feed(R"({"Fruits":[{"Name":"a"},{"Name":"b"}]})");
    // The second list replaces the first; the 7 fed below throws and leaves c1 in place.
    feed(R"({"Fruits":[{"Name":"c"}],"Wallet":{"Coins":5},"Gift":{"Count":1}})");
    EXPECT_EQ(library.Get<Currencies>()->Coins, 5);
    EXPECT_THROW(feed(R"({"Fruits":7})"), std::runtime_error);
    feed("{}");
    EXPECT_EQ(Listing(library.GetAll<Fruit>()), "c1 ");
    EXPECT_EQ(library.Get<Currencies>()->Coins, 0);
    EXPECT_FALSE(library.Get<PlayerCurrency>());
}
