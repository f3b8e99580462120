/*
 * Follows a bundle from request to release: queueing, download, checksum, storage on the device,
 * opening, reference counting and freeing. Most tests publish bundles, damage or hold back some of
 * them, start the game and request them from the shared cache. The transport's list of requested
 * names shows how often and in which order the network was used, and the logged events show what
 * was reported. The later tests drive a queue of their own and the choice of an address without
 * the cache.
 */
#include "assets/core/AssetBundleLoader.h"
#include "assets/core/LoadingQueueProcessor.h"
#include "assets/game/AssetLoadingProfile.h"
#include "assets/game/IconLoader.h"
#include "data/saving/SaveFileOperations.h"
#include "engine/system/IFileSystem.h"
#include "engine/system/PersistentFolder.h"
#include "tests/assets/AssetFixture.h"

using BundleLoading = AssetFixture;

TEST_F(BundleLoading, TheStartNeedsNoContentHostAndLoadsTheIcons) {
    Start();
    EXPECT_TRUE(Device().Server().Requests("GET", "/content/").empty());
    EXPECT_TRUE(Events("game-load-resource-timeout").empty());
    EXPECT_TRUE(Events("resource-load-error").empty());

    // A minute passes, so these two bundles have to be held by someone to be still loaded.
    Skip(60);
    EXPECT_TRUE(Cache().IsLoadedAndSuccess("dep_common"));
    EXPECT_TRUE(Cache().IsLoadedAndSuccess("alt_icons"));
    EXPECT_TRUE(Get<IconLoader>().IsLoadedAndSuccess({IconType::SpecialOfferCurrency, 0, 1, 1}).value().Sprite);

    EXPECT_TRUE(Fetch("sample_remote").GetSprite("gift"));
    // The first use of a remote bundle causes the first request to the content host.
    EXPECT_EQ(Device().Server().Requests("GET", "/content/").size(), 1u);

    // The copy on the device serves the next run.
    Restart();
    EXPECT_TRUE(Fetch("sample_remote").GetSprite("gift"));
    EXPECT_EQ(Device().Server().Requests("GET", "/content/").size(), 1u);
    EXPECT_TRUE(Events("resource-load-error").empty());
}

TEST_F(BundleLoading, ADownloadIsRepeatedOnlyForANewHash) {
    // Three runs on one device. Asked is never emptied, so the numbers are totals: width 1 is
    // downloaded once, found on the device in the second run, and downloaded again when width 2
    // brings a new hash.
    for (const auto [width, downloads] : {std::pair(1, 1u), {1, 1u}, {2, 2u}}) {
        Publish("garden", width);
        StartWithContent();
        EXPECT_EQ(Fetch("garden").GetSprite()->Size.X, width);
        EXPECT_EQ(Host->Asked.size(), downloads);
        // Ends the run so that the next round starts the game afresh with what is stored on the
        // device.
        Quit();
    }
}

TEST_F(BundleLoading, ABadDownloadIsRetriedOnceReportedAndRemembered) {
    const std::map<std::string, std::string> reports = {{"flipped", "CODE: 200 ERROR: Type: BundleLoading"},
                                                        {"short", "CODE: 200 ERROR: Type: BundleLoading"},
                                                        {"swapped", "CODE: 200 ERROR: Type: BundleLoading"},
                                                        {"missing", "CODE: 404 ERROR: Type: HttpError"}};
    for (const auto& [name, report] : reports)
        Publish(name);
    // Four kinds of damage: one changed bit, a file cut short by a byte, an intact file whose row
    // promises another checksum, and a file that the host does not have.
    Host->Files["flipped"][20] ^= 1;
    Host->Files["short"].pop_back();
    Host->Files["missing"].clear();
    ++Rows["swapped"].Address.Crc;
    StartWithContent();

    for (const auto& [name, report] : reports) {
        EXPECT_FALSE(Fetch(name).Value);
        // The second request is answered from the remembered failure. The two names in Asked are
        // the first try and its single retry, both from the first request.
        EXPECT_FALSE(Fetch(name).Value);
        // Taking the list out also empties it for the next name.
        EXPECT_EQ(std::exchange(Host->Asked, {}), (Names{name, name}));
        // A download that failed its check must not stay on the device as if it were good.
        EXPECT_FALSE(Cache().IsFetched(name));
        EXPECT_NE(Events("resource-load-error").back().TryString().find(name + " " + report), std::string::npos);
    }
    // One report for each name, although each failed twice on the network and was requested twice.
    EXPECT_EQ(Events("resource-load-error").size(), reports.size());
    // None of these failures may make the game write a reserve copy of the save.
    EXPECT_FALSE(Get<IFileSystem>().Exists(SaveFileOperations::ReservePath(Get<PersistentFolder>())));
}

TEST_F(BundleLoading, ABadLocalBundleIsReportedWithoutARetry) {
    Publish("garden");
    // A local row is read from the game's own files, where this bundle does not exist. Asking the
    // content host would succeed and hide the error.
    Rows["garden"].Address.IsLocal = true;
    StartWithContent();

    EXPECT_FALSE(Fetch("garden").Value);
    EXPECT_TRUE(Host->Asked.empty());
    ASSERT_EQ(Events("resource-load-error").size(), 1u);
    // Code 0 because no HTTP answer was involved.
    EXPECT_NE(Events("resource-load-error")[0].TryString().find("CODE: 0 ERROR: Type: FileError"), std::string::npos);
}

TEST_F(BundleLoading, ADamagedCopyOnTheDeviceIsDownloadedAgain) {
    Publish("garden");
    StartWithContent();
    // Stored under hash "1", which is the hash of the published row with width 1. The copy
    // therefore looks current, and its damage shows only when it is opened.
    Get<AssetBundleLoader>().Downloads().Store("garden", "1", "rubbish");

    EXPECT_TRUE(Fetch("garden").GetSprite());
    EXPECT_EQ(Host->Asked.size(), 1u);
    // Replacing a bad copy is part of normal work, so nothing is reported as long as the new
    // download is good.
    EXPECT_TRUE(Events("resource-load-error").empty());
}

TEST_F(BundleLoading, NoNameLeavesTheDownloadFolder) {
    const BundleDownloads downloads(Get<IFileSystem>(), Get<PersistentFolder>());
    const std::filesystem::path root = Device().Folder() / "bundle-cache";
    // Each text is used both as name and as hash. Two levels up from the normalized path must be
    // the cache folder; a ".." that got through would lead elsewhere.
    for (const char* name : {"..", ".", "", "../x", "/etc/x", "a/../../x"})
        EXPECT_EQ(std::filesystem::path(downloads.PathOf(name, name)).lexically_normal().parent_path().parent_path(),
                  root)
            << name;
}

TEST_F(BundleLoading, TheTimedPassFreesATextureAfterItsLastHolder) {
    Publish("garden");
    StartWithContent();
    BundleRecorder holder;
    auto gone = std::make_unique<BundleRecorder>();
    Cache().RequestAsync("garden", QueuePriority::Medium, gone.get());
    Cache().RequestAsync("garden", QueuePriority::Medium, &holder);
    // The same listener asks twice but counts once: it gets one answer and holds one reference.
    Cache().RequestAsync("garden", QueuePriority::Medium, &holder);
    // A background download of the same bundle must not keep it open.
    Get<AssetBundleLoader>().Load(*Cache().GetRequestSource(AssetKey::Of(StringHash("garden"))));
    // Destroyed while its request is open. It must not be called later, and its reference has to
    // go with it.
    gone.reset();
    Frames(10);
    EXPECT_EQ(holder.Results, std::vector{true});
    EXPECT_EQ(References(Cache(), "garden"), 1);

    // The value is moved out of the recorder, which would otherwise keep the texture alive itself.
    // The weak pointer observes the texture without holding it.
    const std::weak_ptr texture = std::exchange(holder.Last, {}).GetSprite()->Source;
    Skip(60);
    Skip(4);
    // The bundle has been loaded for over a minute, but what counts is the time since its release:
    // two seconds later it is still open, and after two more passes it is gone.
    Cache().Release("garden", &holder);
    Skip(2);
    EXPECT_TRUE(Cache().IsLoaded("garden"));
    Skip(6);
    Skip(6);
    EXPECT_TRUE(texture.expired());
    // A freed bundle can be requested and opened again.
    EXPECT_TRUE(Fetch("garden").GetSprite());
}

TEST_F(BundleLoading, ReleasingAnUnfinishedOrFailedRequestLeavesOtherHoldersAlone) {
    Publish("good");
    Publish("bad");
    Host->Files["bad"].clear();
    StartWithContent();
    BundleRecorder listener;
    for (const char* name : {"good", "bad"}) {
        Cache().RequestAsync(name, QueuePriority::Medium, &listener);
        // A second holder that has no listener. It must keep its reference whatever happens to the
        // first.
        Cache().BorrowReference(name);
    }
    // Released before the answer, so the listener is never called for "good"; the load goes on for
    // the borrower.
    Cache().Release("good", &listener);
    Frames(10);
    Cache().Release("bad", &listener);

    // The single answer is the failure of "bad", which is released only after it came.
    EXPECT_EQ(listener.Results, std::vector{false});
    EXPECT_TRUE(Cache().IsLoadedAndSuccess("good"));
    EXPECT_EQ(References(Cache(), "good"), 1);
    EXPECT_EQ(References(Cache(), "bad"), 1);
}

TEST_F(BundleLoading, FiveLoadAtOnceTheNewestFirstAndHighPriorityNeverWaits) {
    for (const char* name : {"low", "1", "2", "3", "4", "5", "6", "high"}) {
        Publish(name);
        Host->Held.insert(name);
    }
    // With every file held back, a load that has started keeps its slot until the test lets it
    // finish.
    StartWithContent();
    Cache().Load("low", QueuePriority::Low);
    for (const char* name : {"1", "2", "3", "4", "5", "6"})
        Cache().Load(name, QueuePriority::Medium);
    Frames(5);
    // Sorted because the test is about which five started, not about their order. "1" is the
    // oldest of the medium ones and has to wait along with "low".
    std::ranges::sort(Host->Asked);
    EXPECT_EQ(std::exchange(Host->Asked, {}), (Names{"2", "3", "4", "5", "6"}));

    Cache().Load("high", QueuePriority::High);
    // "high" ran as a sixth load beside the five, so its end frees no slot. The end of "2" then
    // lets "1" start, and the end of "3" lets "low" start.
    for (const char* finished : {"high", "2", "3"}) {
        Host->Held.erase(finished);
        Frames(5);
    }
    EXPECT_EQ(Host->Asked, (Names{"high", "1", "low"}));
}

namespace {

// Makes inherited members callable from the test.
struct ReschedulingQueue : LoadingQueueProcessor {
    using LoadingQueueProcessor::InFlight;
    using LoadingQueueProcessor::Reschedule;
    using LoadingQueueProcessor::Waiting;
};

} // namespace

TEST_F(BundleLoading, ARescheduledLoadIsCancelledAndStartsAgainInItsPlace) {
    Publish("slow");
    Host->Held.insert("slow");
    StartWithContent();
    // A queue apart from the one that the game uses, so its counts concern this one load. It moves
    // on only when the test ticks it.
    const auto queue = Services().Create<ReschedulingQueue>();
    const std::optional<BundleRequestSource> source = Cache().GetRequestSource(AssetKey::Of(StringHash{"slow"}));
    ASSERT_TRUE(source);
    const LoadingQueueElement element{500, *source};
    queue->Add(*source, element.Priority);
    queue->Tick();
    Frames(2);
    ASSERT_EQ(queue->InFlight(), 1);
    ASSERT_EQ(Host->Asked, (Names{"slow"}));

    // The element names the source and the priority with which it was added. The running load
    // stops at once and goes back to waiting, so the two counts swap before the next tick.
    EXPECT_TRUE(queue->Reschedule(element));
    EXPECT_EQ(queue->InFlight(), 0);
    EXPECT_EQ(queue->Waiting(), 1);
    queue->Tick();
    Frames(2);
    EXPECT_EQ(queue->InFlight(), 1);
    // The second request is a new transfer; nothing of the cancelled one is carried on.
    EXPECT_EQ(Host->Asked, (Names{"slow", "slow"}));
}

TEST_F(BundleLoading, TheProfileDecidesWhereARowIsLoadedFrom) {
    Start();
    const ObjectStorageManifest row{.Address = {.Uri = "art", .IsLocal = true}};
    // Gives an empty text when the profile yields no address for the row.
    const auto urlUnder = [&](const AssetLoadingProfile& profile) {
        return Get<KilnObjectLoader>().GetAddressSpecial(profile, row).value_or(ResourceBundleAddress()).Url;
    };
    AssetLoadingProfile profile;
    EXPECT_EQ(urlUnder(profile), "");
    // Both entries have the same loader name, so the platform decides and the search must not stop
    // at the first. Each pair holds the local place and then the web place.
    profile.Loaders = {{"uos", {{"ios", {"no/", "no/"}}}}, {"uos", {{"android", {"here/", "https://there/"}}}}};
    EXPECT_TRUE(urlUnder(profile).ends_with("/streaming/here/art"));
    // Forcing the web overrides the row's own mark as local.
    profile.ForceWeb = true;
    EXPECT_EQ(urlUnder(profile), "https://there/art");
}
