/*
 * Runs two layered caches against the fixture's host: one fetches a picture as a low and a high
 * bundle, the other downloads a text and keeps it in a file. The tests prepare the host's files
 * before the start, ask through a recording listener and let frames pass. Then they compare the
 * answers heard with the references still held, or with the number of times the host was asked.
 * The last test checks the SHA-1 sum that the web cache uses to name its files.
 */
#include "assets/core/BaseFallbackCache.h"
#include "assets/core/Sha1.h"
#include "assets/core/WebResourceCacheBase.h"
#include "engine/di/Container.h"
#include "tests/assets/AssetFixture.h"

namespace {

/// A picture's value is the name of the bundle that it came from.
class TwoQualities : public BaseFallbackCache<std::string, StringHash> {
public:
    explicit TwoQualities(UniversalAssetCache& bundles) {
        ResourceTimeout = {};
        // Low goes in before high, and case "a" hears them in that order: low_a first, then the
        // upgrade to high_a.
        for (const char* prefix : {"low_", "high_"})
            Priorities.push_back(std::make_unique<Quality>(*this, bundles, prefix));
    }

private:
    struct Quality : FallbackLoadingEntry<std::string, StringHash, AssetBundleStringHash, StringHash> {
        Quality(Listener& listener, UniversalAssetCache& bundles, std::string prefix)
            : FallbackLoadingEntry(listener, bundles), Prefix(std::move(prefix)) {}

        std::optional<StringHash> TransformKey(const StringHash& outer) override { return Prefix + outer.Value(); }
        // Cuts off as many characters as the prefix has without looking at them, so it may only
        // get keys that TransformKey of the same entry made: "a" to "low_a" and back.
        std::optional<StringHash> TransformKeyBack(const StringHash& inner) override {
            return inner.Value().substr(Prefix.size());
        }
        // Looks the bundle up without asking for it; as long as it is not loaded, or has failed,
        // there is no value.
        std::optional<std::string> SetValue(const StringHash& key) override {
            const auto bundle = SubLoader.IsLoadedAndSuccess(*TransformKey(key));
            return bundle ? std::optional(bundle->Key.Value()) : std::nullopt;
        }

        std::string Prefix;
    };
};

class WebTexts : public WebResourceCacheBase<std::string, StringHash> {
public:
    explicit WebTexts(std::filesystem::path folder) : _folder(std::move(folder)) {}

    bool IsLocalOrFetched(const StringHash& key) override { return IsFetched(key); }
    bool CanBeLoaded(const StringHash&) override { return true; }

private:
    std::optional<WebRequestAddress> GetAddress(const StringHash& key) override {
        // The SHA-1 sum gives 40 hex digits for a key of any length, so no character of the key
        // can upset the path.
        return WebRequestAddress{
            "http://host/" + key.Value(), key.Value(), {_folder / "texts" / Sha1::Sha1Sum(key.Value())}};
    }
    std::optional<std::string> FillFromResponse(const IAsyncResourceResponse& response, const StringHash&) override {
        return *response.As<std::string>();
    }

    std::filesystem::path _folder;
};

using TextRecorder = Recorder<std::string, StringHash>;

} // namespace

using LayeredCaches = AssetFixture;

TEST_F(LayeredCaches, AFallbackUpgradesAndAFailureIsNeverASuccess) {
    struct Case {
        std::string Key;
        Names Broken;
        std::vector<bool> Results;
        std::string Last;
    };
    // With both bundles good the listener hears two successes. With one broken it hears a single
    // success, from the other, and nothing of the failure. Only when both fail does it hear false.
    const Case cases[] = {{"a", {}, {true, true}, "high_a"},
                          {"b", {"high_b"}, {true}, "low_b"},
                          {"c", {"low_c"}, {true}, "high_c"},
                          {"d", {"low_d", "high_d"}, {false}, ""}};
    for (const Case& each : cases) {
        Publish("low_" + each.Key);
        Publish("high_" + each.Key);
        for (const std::string& name : each.Broken)
            Host->Files[name].clear();
    }
    StartWithContent();
    const auto pictures = Services().Create<TwoQualities>(Cache());

    for (const Case& each : cases) {
        SCOPED_TRACE(each.Key);
        TextRecorder listener;
        pictures->RequestAsync(each.Key, QueuePriority::Medium, &listener);
        Frames(20);
        EXPECT_EQ(listener.Results, each.Results);
        EXPECT_EQ(listener.Last, each.Last);
        // The version shown last keeps one reference; after the upgrade of "a", low_a must be back
        // at 0.
        for (const std::string& name : {"low_" + each.Key, "high_" + each.Key})
            EXPECT_EQ(References(Cache(), name), name == each.Last ? 1 : 0);

        pictures->ReturnReference(each.Key, &listener);
        pictures->ProcessUnloading(Device().Clock().UtcNow());
        EXPECT_LE(References(Cache(), each.Last), 0);
    }

    Host->Asked.clear();
    TextRecorder late;
    // No frame passes before the check, so the answer has to come inside the request, and a single
    // true means that low_a was not shown first.
    pictures->RequestAsync("a", QueuePriority::Medium, &late);
    EXPECT_EQ(late.Results, std::vector{true});
    EXPECT_EQ(late.Last, "high_a");
}

TEST_F(LayeredCaches, AWebResourceIsDownloadedUntilItSucceedsAndThenReadFromItsFile) {
    Host->Files["note"] = "";
    Start();
    const auto texts = Services().Create<WebTexts>(Device().Folder());
    TextRecorder listener;
    EXPECT_FALSE(texts->RequestAsync("note", QueuePriority::High, &listener));
    Frames(5);
    EXPECT_FALSE(texts->IsFetched("note"));

    Host->Files["note"] = "hello";
    // The listener of the failed request is still registered, so this second try reaches it as
    // well: false, then true.
    EXPECT_TRUE(texts->Load("note"));
    Frames(5);
    EXPECT_EQ(listener.Results, (std::vector{false, true}));

    texts->Unload("note");
    // The value has left memory but its file remains. The host's count therefore stays at 2, one
    // failed and one good download.
    texts->Load("note");
    Frames(5);
    EXPECT_EQ(texts->IsLoadedAndSuccess("note"), "hello");
    EXPECT_EQ(Host->Asked.size(), 2u);
}

TEST(Sha1, MatchesTheStandardsExamples) {
    EXPECT_EQ(Sha1::Sha1Sum(""), "da39a3ee5e6b4b0d3255bfef95601890afd80709");
    EXPECT_EQ(Sha1::Sha1Sum("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
    // These 56 characters, the 1 marker byte and the 8 length bytes make 65, one more than a
    // 64-byte block holds, so the padding runs into a second block.
    EXPECT_EQ(Sha1::Sha1Sum("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
              "84983e441c3bd26ebaae4aa1f95129e5e54670f1");
}
