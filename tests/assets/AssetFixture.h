/*
 * Runs the whole game against made-up asset bundles. A test first publishes bundles, which stores
 * a file in the fake transport and a matching row in the fixture, and may then damage either of
 * them. StartWithContent launches the game and adds the rows to its manifests, after which caches,
 * loaders and views can request the bundles by name. The transport stays shared with the test, so
 * answers can be held back, released or changed while the game runs.
 */
#pragma once

#include "assets/game/AssetManifests.h"
#include "assets/game/KilnObjectLoader.h"
#include "assets/game/UniversalAssetCache.h"
#include "data/Library.h"
#include "tests/support/GameTest.h"
#include "tests/support/TestServer.h"

#include <map>
#include <set>

/// Serves made-up files by name, and passes everything else on to the game server.
class MadeUpContent final : public IHttpTransport {
public:
    // Keeps a reference only, so the server has to outlive this object.
    explicit MadeUpContent(IHttpTransport& server) : _server(server) {}

    std::unique_ptr<IHttpTransfer> Start(HttpRequest request) override {
        // The part after the last slash is the name. Without a slash, rfind gives npos, and adding
        // 1 wraps to 0, which keeps the whole address.
        const std::string name = request.Url.substr(request.Url.rfind('/') + 1);
        // Requests that are passed on do not appear in Asked.
        if (!Files.contains(name))
            return _server.Start(std::move(request));
        Asked.push_back(name);
        return std::make_unique<Transfer>(*this, name);
    }

    // Content by file name. An empty string stands for a file that the host does not have and is
    // answered with 404.
    std::map<std::string, std::string> Files;
    /// These are not answered until they are taken out.
    std::set<std::string> Held;
    // In the order in which the transfers started; a retry adds the name again.
    std::vector<std::string> Asked;

private:
    struct Transfer final : IHttpTransfer {
        Transfer(MadeUpContent& host, std::string name) : Host(host), Name(std::move(name)) {}
        // Looks at Held and Files at the time of the poll and not of the request, so a test can
        // release or alter a file while its transfer is under way. No value means that the
        // transfer goes on.
        std::optional<HttpResponse> Poll() override {
            if (Host.Held.contains(Name))
                return std::nullopt;
            return HttpResponse{.Status = Host.Files[Name].empty() ? 404 : 200, .Body = Host.Files[Name]};
        }

        MadeUpContent& Host;
        std::string Name;
    };

    IHttpTransport& _server;
};

// Notes each answer that a cache gives to it. Last is set on failure too, and as long as it holds
// a bundle value it can keep that bundle's texture alive, so a test about freeing has to empty it.
template <class TValue, class TKey>
struct Recorder : Owner, ISpriteListener<TValue, TKey> {
    void OnRetrieved(const TValue& value, const TKey&, CacheResult result) override {
        Results.push_back(result.Success);
        Last = value;
    }

    std::vector<bool> Results;
    TValue Last{};
};
using BundleRecorder = Recorder<AssetBundleStringHash, StringHash>;
using Names = std::vector<std::string>;

/// The whole game, with further remote bundles in its manifests. Each holds a sprite "Art" of a given width.
class AssetFixture : public UnstartedGameTest {
protected:
    // Host is built by its member initializer before this body runs. The reboot comes after the
    // transport is in place, so that the game comes up with it.
    AssetFixture() {
        Device().Transport = Host;
        Reboot();
    }

    void Publish(const std::string& name, uint32_t width = 1) { Publish(name, width, std::nullopt); }
    void Publish(const ObjectStorageAddress& address, uint32_t width) { Publish(address.GetPath(), width, address); }

    /// Starts the game, with rows for all that was published.
    void StartWithContent() {
        Launch();
        // The made-up rows wait until the address table has been filled, and still go in before
        // loading finishes.
        ASSERT_TRUE(RunUntil([this] { return Get<Library>().Count<ResourceBundleAddressUrl>() > 0; }));
        int id = 100'000;
        for (const auto& [name, row] : Rows) {
            // A bundle published by address goes to the object storage manifest, one published by
            // plain name to the table of bundle addresses.
            if (row.Storage)
                Get<Library>().Add<ObjectStorageManifest, ObjectStorageAddress>(
                    std::make_shared<ObjectStorageManifest>(++id, *row.Storage, row.Address));
            else
                Get<Library>().Add(std::make_shared<ResourceBundleAddressUrl>(++id, row.Address, "content/"));
        }
        FinishLoading();
    }

    UniversalAssetCache& Cache() const { return Get<UniversalAssetCache>(); }

    /// The value that a new listener gets within a few frames.
    AssetBundleStringHash Fetch(const StringHash& name) {
        // The listener lives just for this call and is released before it returns, so the caller
        // keeps the value but no reference in the cache. Exactly one answer is expected, be it
        // success or failure.
        BundleRecorder listener;
        Cache().RequestAsync(name, QueuePriority::Medium, &listener);
        Frames(10);
        EXPECT_EQ(listener.Results.size(), 1u);
        Cache().Release(name, &listener);
        return listener.Last;
    }

    /// -1 when there is no entry.
    static int64_t References(const AssetCache& cache, std::string_view key) {
        // An entry that nobody holds any more gives 0, which differs from having no entry.
        for (const ListenerGroupDebug& group : cache.GetAllListeners())
            if (group.KeyString == key)
                return group.RefCount;
        return -1;
    }

    // The clock jumps in one step and two frames follow. Timed work sees one long gap, not many
    // short ones, so a test that needs two passes has to skip twice.
    void Skip(double seconds) {
        Device().Clock().Advance(TimeSpan::FromSeconds(seconds));
        Frames(2);
    }

    // What StartWithContent will add to the manifests. Storage is set for bundles that were
    // published by address.
    struct Row {
        ManifestAddress Address;
        std::optional<ObjectStorageAddress> Storage;
    };

    std::shared_ptr<MadeUpContent> Host = std::make_shared<MadeUpContent>(Device().Server());
    // Tests may edit a row between publishing and starting, for example to give it a wrong
    // checksum.
    std::map<std::string, Row> Rows;

private:
    void Publish(const std::string& name, uint32_t width, std::optional<ObjectStorageAddress> storage) {
        // One page of width by 1 pixels with four bytes each, so width 3 takes 12 bytes of 255.
        BundleFile file{.Pages = {BundleFile::Page::Pack(width, 1, std::vector<uint8_t>(width * 4, 255))}};
        // The storage entry is written ahead of the sprite, which is its one member.
        if (storage)
            file.Assets.push_back({.Type = AssetKind::ObjectStorage, .Name = "art", .MemberCount = 1});
        file.Assets.push_back({.Name = "Art", .Place = {.Width = width, .Height = 1}});
        // Stored under the last part of the name, the same part that the transport looks up.
        Host->Files[name.substr(name.rfind('/') + 1)] = file.Write();
        // The width doubles as the content hash, so publishing a name again with another width
        // counts as new content. The checksum is read back from the written file and matches until
        // a test changes one of the two.
        Rows[name] = {{name, std::to_string(width), BundleFile::Read(file.Write()).Crc}, storage};
    }
};
