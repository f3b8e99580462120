#include "engine/assets/Bundle.h"

#include "engine/assets/BundleDecoder.h"
#include "engine/assets/Sprites.h"
#include "engine/base/Faults.h"
#include "engine/base/Format.h"
#include "engine/render/PictureWorkers.h"
#include "engine/system/Resources.h"
#include "tests/support/FaultyFileSystem.h"
#include "tests/support/TempFolder.h"

#include <atomic>
#include <chrono>
#include <cstring>
#include <functional>
#include <mutex>
#include <set>
#include <thread>

#include <gtest/gtest.h>
#include <malloc.h>
#include <zlib.h>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/allocator_interface.h>
#define SANITIZED_HEAP 1
#endif
#endif

namespace {

/// A 2 x 2 page, a sprite, and a storage that holds a material with a picture.
BundleFile SmallBundle() {
    const BundleFile::Region whole{.Width = 2, .Height = 2};
    return {{BundleFile::Page::Pack(2, 2, std::vector<uint8_t>(16, 255))},
            {{AssetKind::Sprite, "dot", 0, whole},
             {AssetKind::ObjectStorage, "store", 2},
             {AssetKind::Material, "paint", 1, {}, "#ff0000"},
             {AssetKind::Sprite, "paint", 0, whole}}};
}

/// As an attacker would, makes the checksum fit changed bytes.
std::string Resealed(std::string bytes) {
    const auto crc = uint32_t(crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()) + 8, bytes.size() - 8));
    std::memcpy(bytes.data() + 4, &crc, sizeof crc);
    return bytes;
}

BundleLoad::Outcome Decode(const std::string& bytes, uint32_t crc = 0) {
    return BundleDecoder(BundleDecoder::Mode::Inline)
        .Start([&] { return bytes; }, crc, Bundle::Pages::Checked)
        .Result();
}

/// The disk, counting how often a part of a file is read.
struct CountingDisk : DiskFileSystem {
    mutable std::atomic<int> Ranges = 0;

    std::string ReadRange(const std::string& path, uint64_t offset, size_t count) const override {
        ++Ranges;
        return DiskFileSystem::ReadRange(path, offset, count);
    }
};

/// The one page of a bundle opened from a file, prepared on a worker as a renderer does.
Pixel DrawnOnAWorker(Texture& page) {
    {
        PictureWorkers workers(1);
        page.PrepareAhead({}, workers);
    }
    return page.Prepare({}).At(0, 0);
}

} // namespace

TEST(BundleTest, ChecksTheManifestsChecksum) {
    const std::string bytes = SmallBundle().Write();
    const uint32_t crc = BundleFile::Read(bytes).Crc;
    EXPECT_TRUE(Decode(bytes, crc).Opened);
    EXPECT_FALSE(Decode(bytes, crc + 1).Opened);
}

TEST(BundleTest, RefusesEveryTruncationAndEveryChangedByte) {
    const std::string bytes = SmallBundle().Write();
    for (size_t at = 0; at < bytes.size(); ++at) {
        std::string changed = bytes;
        changed[at] ^= 0x40;
        EXPECT_FALSE(Decode(changed).Opened) << at;
        EXPECT_FALSE(Decode(at < 8 ? bytes.substr(0, at) : Resealed(bytes.substr(0, at))).Opened) << at;
    }
}

TEST(BundleTest, HostileBytesWithAGoodChecksumNeverGiveASpriteOutsideItsTexture) {
    const std::string bytes = SmallBundle().Write();
    for (size_t at = 8; at < bytes.size(); ++at) {
        for (const char value : {'\x00', '\x03', '\xff'}) {
            std::string changed = bytes;
            changed[at] = value;
            const BundlePtr bundle = Decode(Resealed(changed)).Opened;
            if (const SpritePtr dot = bundle ? bundle->FindSprite("dot") : nullptr) {
                EXPECT_GE(dot->Region.X, 0) << at;
                EXPECT_LE(dot->Region.X + dot->Region.Width, dot->Source->Width()) << at;
                EXPECT_LE(dot->Region.Y + dot->Region.Height, dot->Source->Height()) << at;
            }
        }
    }
}

TEST(BundleTest, RefusesPagesThatAreNotWhatTheyClaim) {
    BundleFile larger = SmallBundle();
    larger.Pages[0].Width = 3;
    EXPECT_EQ(Decode(larger.Write()).Error, "a page of the bundle is damaged");

    BundleFile bomb = SmallBundle();
    bomb.Pages.resize(100, {4096, 4096});
    EXPECT_EQ(Decode(bomb.Write()).Error, "the bundle's pages are of an impossible size");
}

TEST(BundleTest, OnlyBytesFromAfarAreInflatedWhileOpening) {
    BundleFile larger = SmallBundle();
    larger.Pages[0].Width = 3;
    const std::string bytes = larger.Write();
    const BundlePtr bundle = BundleDecoder(BundleDecoder::Mode::Inline).Start([&] { return bytes; }, 0).Result().Opened;
    ASSERT_TRUE(bundle);

    int faults = 0;
    const Faults::Scope scope([&](std::string_view) { ++faults; }, Faults::Scope::Exclusive);
    EXPECT_EQ(bundle->FindSprite("dot")->Source->Prepare({}).At(0, 0), Pixel{});
    EXPECT_EQ(faults, 1);
}

TEST(BundleTest, ABackgroundLoadLeavesTheCallerFree) {
    std::promise<std::string> file;
    const BundleLoad load = BundleDecoder().Start([&] { return file.get_future().get(); }, 0);
    EXPECT_FALSE(load.IsDone());
    file.set_value(SmallBundle().Write());
    EXPECT_TRUE(load.Result().Opened);
    EXPECT_TRUE(load.IsDone());
}

TEST(BundleTest, ManyBackgroundLoadsShareAFewThreadsAndOneDroppedWaitsForWhatItWasGiven) {
    const std::string bytes = SmallBundle().Write();
    std::mutex mutex;
    std::set<std::thread::id> threads;
    {
        const BundleDecoder decoder;
        std::vector<BundleLoad> loads;
        for (int load = 0; load < 64; ++load)
            loads.push_back(decoder.Start(
                [&] {
                    {
                        const std::scoped_lock lock(mutex);
                        threads.insert(std::this_thread::get_id());
                    }
                    // Long enough that a thread for each load would have them all at once.
                    std::this_thread::sleep_for(std::chrono::milliseconds(2));
                    return bytes;
                },
                0));
        for (const BundleLoad& load : loads)
            EXPECT_TRUE(load.Result().Opened);
    }
    EXPECT_LE(threads.size(), 8u);
    EXPECT_FALSE(threads.contains(std::this_thread::get_id()));

    // The read uses what lives only as long as the load: dropping the load must wait for it.
    std::atomic<bool> read = false;
    {
        auto given = std::make_unique<std::string>(bytes);
        {
            const BundleLoad dropped = BundleDecoder().Start(
                [&read, text = given.get()] {
                    std::this_thread::sleep_for(std::chrono::milliseconds(50));
                    read = true;
                    return *text;
                },
                0);
        }
        EXPECT_TRUE(read);
    }
}

TEST(BundleTest, AnOpenBundleKeepsItsAssetsInNoMoreRoomThanTheyTake) {
    const BundleFile::Region whole{.Width = 2, .Height = 2};
    BundleFile file{{BundleFile::Page::Pack(2, 2, std::vector<uint8_t>(16, 255))}, {}};
    for (const char* name : {"a", "b", "c", "d", "e"})
        file.Assets.push_back({AssetKind::Sprite, name, 0, whole});
    file.Assets.push_back({AssetKind::Atlas, "icons", 3});
    for (const char* name : {"x", "y", "z"})
        file.Assets.push_back({AssetKind::Sprite, name, 0, whole});
    const BundlePtr bundle = Bundle::Open(file.Write());
    ASSERT_EQ(bundle->Assets().size(), 6u);
    EXPECT_EQ(bundle->Assets().capacity(), 6u);
    const BundleAsset& atlas = bundle->Assets().back();
    ASSERT_EQ(atlas.Members.size(), 3u);
    EXPECT_EQ(atlas.Members.capacity(), 3u);
    EXPECT_EQ(bundle->FindSprite("y"), atlas.Members[1].Picture);
}

// An atlas stays open for the game's life: its sprites are kept by name, without a copy of each name, and of two with
// one name the later answers.
TEST(BundleTest, AnAtlasKnowsItsSpritesByNameWithoutCopyingTheNames) {
    const auto heapInUse = [] {
#ifdef SANITIZED_HEAP
        return __sanitizer_get_current_allocated_bytes();
#else
        return mallinfo2().uordblks;
#endif
    };
    const BundleFile::Region whole{.Width = 2, .Height = 2};
    const BundleFile::Region corner{.Width = 1, .Height = 1};
    constexpr uint32_t count = 100;
    BundleFile file{{BundleFile::Page::Pack(2, 2, std::vector<uint8_t>(16, 255))},
                    {{AssetKind::Atlas, "kit", count + 1}}};
    for (uint32_t i = count; i-- > 0;)
        file.Assets.push_back({AssetKind::Sprite, Format("a picture with a long name {:03}", i), 0, whole});
    file.Assets.push_back({AssetKind::Sprite, "a picture with a long name 007", 0, corner});
    const BundlePtr bundle = Bundle::Open(file.Write());

    const TempFolder folder;
    const Resources resources(folder.Path());
    Sprites sprites(resources);
    const size_t before = heapInUse();
    sprites.AddAtlas("kit", *bundle);
    EXPECT_LT((heapInUse() - before) / count, 40u);

    EXPECT_TRUE(sprites.IsAtlasOpen("kit"));
    EXPECT_EQ(sprites.Find("kit/a picture with a long name 007")->Region.Width, 1) << "the later of two";
    EXPECT_EQ(sprites.Find("kit/a picture with a long name 042")->Name, "a picture with a long name 042");
    EXPECT_EQ(sprites.Find("kit/a picture with a long name"), nullptr);
    EXPECT_EQ(sprites.Find("kit/b"), nullptr);
    const std::vector<SpritePtr> all = sprites.Atlas("kit");
    ASSERT_EQ(all.size(), count);
    EXPECT_EQ(all.front()->Name, "a picture with a long name 000");
    EXPECT_TRUE(std::ranges::is_sorted(all, {}, &Sprite::Name));
}

TEST(BundleTest, TheTextureGoesWithItsLastSprite) {
    SpritePtr kept = Bundle::Open(SmallBundle().Write())->FindSprite("dot");
    const std::weak_ptr<Texture> texture = kept->Source;
    EXPECT_EQ(kept->Source->Prepare({}).At(1, 1), (Pixel{255, 255, 255, 255}));
    kept.reset();
    EXPECT_TRUE(texture.expired());
}

TEST(BundleTest, ABundleOpenedFromAFileReadsEachPageAgainWheneverItIsInflated) {
    const TempFolder folder;
    CountingDisk disk;
    const std::string path = folder / "dot.bundle";
    disk.Write(path, SmallBundle().Write());
    const BundlePtr bundle = Bundle::OpenFile(disk, path);
    const std::shared_ptr<Texture> page = bundle->FindSprite("dot")->Source;
    EXPECT_EQ(disk.Ranges, 0);

    EXPECT_EQ(DrawnOnAWorker(*page), (Pixel{255, 255, 255, 255}));
    EXPECT_EQ(disk.Ranges, 1);
    // As after a lost renderer: the bytes were not kept.
    EXPECT_EQ(page->Prepare({}).At(0, 0), (Pixel{255, 255, 255, 255}));
    EXPECT_EQ(disk.Ranges, 2);
}

TEST(BundleTest, APageWhoseFileChangedAfterOpeningIsReportedOnceAndDrawnEmpty) {
    const std::string bytes = SmallBundle().Write();
    const BundleFile::Page stored = BundleFile::Read(bytes).Pages[0];
    BundleFile black = SmallBundle();
    black.Pages[0] = BundleFile::Page::Pack(2, 2, std::vector<uint8_t>(16, 160));
    // Another picture in the same place, which inflates as well as the first.
    ASSERT_EQ(black.Write().size(), bytes.size());
    std::string flipped = bytes;
    flipped[stored.Offset + stored.Size / 2] ^= 0x40;

    const std::pair<const char*, std::function<void(IFileSystem&, const std::string&)>> changes[] = {
        {"deleted", [](IFileSystem& disk, const std::string& path) { disk.Delete(path); }},
        {"cut short", [&](IFileSystem& disk, const std::string& path) { disk.Write(path, bytes.substr(0, 20)); }},
        {"replaced", [&](IFileSystem& disk, const std::string& path) { disk.Write(path, black.Write()); }},
        {"damaged", [&](IFileSystem& disk, const std::string& path) { disk.Write(path, flipped); }},
    };
    for (const auto& [change, make] : changes) {
        const TempFolder folder;
        FaultyFileSystem disk;
        const std::string path = folder / "dot.bundle";
        disk.Write(path, bytes);
        const SpritePtr dot = Bundle::OpenFile(disk, path)->FindSprite("dot");
        make(disk, path);

        int faults = 0;
        const Faults::Scope scope([&](std::string_view) { ++faults; }, Faults::Scope::Exclusive);
        EXPECT_EQ(DrawnOnAWorker(*dot->Source), Pixel{}) << change;
        EXPECT_EQ(dot->Source->Prepare({0, true}).At(0, 0), Pixel{}) << change;
        EXPECT_EQ(faults, 1) << change;
    }
}
