#include "engine/render/Texture.h"
#include "engine/base/Faults.h"
#include "engine/render/PictureWorkers.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <stdexcept>
#include <thread>

#include <gtest/gtest.h>
#include <malloc.h>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/allocator_interface.h>
#define SANITIZED_HEAP 1
#endif
#endif

namespace {

/// Straight alpha in every shade, so that premultiplying, halving and greying all show.
Bitmap Gradient() {
    Bitmap bitmap(37, 21);
    for (int y = 0; y < bitmap.Height(); ++y)
        for (int x = 0; x < bitmap.Width(); ++x)
            bitmap.At(x, y) = {uint8_t(x * 7), uint8_t(y * 12), uint8_t(x * y), uint8_t((x + y) * 4)};
    return bitmap;
}

struct CountedLoads {
    std::atomic<int> Count = 0;
    std::atomic<bool> OnAnotherThread = false;

    std::shared_ptr<Texture> Make() {
        const std::thread::id main = std::this_thread::get_id();
        return Texture::Lazy(37, 21, [this, main] {
            ++Count;
            OnAnotherThread = OnAnotherThread || std::this_thread::get_id() != main;
            return Gradient();
        });
    }
};

void ExpectSame(const Bitmap& one, const Bitmap& other) {
    ASSERT_EQ(one.Bounds(), other.Bounds());
    EXPECT_TRUE(std::ranges::equal(one.Pixels(), other.Pixels()));
}

} // namespace

TEST(TextureTest, AVariantPreparedOnAWorkerIsTheSamePicture) {
    for (const TextureVariant variant : {TextureVariant{}, {1, false}, {3, true}}) {
        CountedLoads here, away;
        const Bitmap expected = here.Make()->Prepare(variant);
        const std::shared_ptr<Texture> texture = away.Make();
        {
            PictureWorkers workers(2);
            texture->PrepareAhead(variant, workers);
            texture->PrepareAhead(variant, workers);
        }
        ExpectSame(texture->Prepare(variant), expected);
        EXPECT_EQ(away.Count, 1) << int(variant.Level);
        EXPECT_TRUE(away.OnAnotherThread);
    }
}

TEST(TextureTest, VariantsAskedForTogetherAreDecodedOnceAndTakenInAnyOrder) {
    const std::vector<TextureVariant> asked{{1, false}, {0, true}, {3, true}, {2, false}, {0, false}};
    // One worker too: a variant made from the first waits for it, which was asked for before it.
    for (const auto [lowestFirst, threads] : {std::pair{true, 3}, {false, 3}, {true, 1}, {false, 1}}) {
        CountedLoads loads;
        const std::shared_ptr<Texture> texture = loads.Make();
        PictureWorkers workers(threads);
        for (const TextureVariant variant : asked)
            texture->PrepareAhead(variant, workers);
        std::vector<TextureVariant> taken = asked;
        if (!lowestFirst)
            std::ranges::reverse(taken);
        for (const TextureVariant variant : taken) {
            CountedLoads direct;
            ExpectSame(texture->Prepare(variant), direct.Make()->Prepare(variant));
        }
        // The first, its grey twin, and the full size that was asked for after the smaller ones.
        EXPECT_EQ(loads.Count, 3);
    }
}

TEST(TextureTest, KeepsNoPixelsButAHalfOnceDrawnSmaller) {
    CountedLoads loads;
    const std::shared_ptr<Texture> texture = loads.Make();
    const Bitmap full = texture->Prepare({});
    // As after a lost renderer: the pixels come back from the loader, the same as before.
    ExpectSame(texture->Prepare({}), full);
    EXPECT_EQ(loads.Count, 2);

    const Bitmap quarter = texture->Prepare({2, false});
    EXPECT_EQ(quarter.Bounds(), (PixelRect{0, 0, 10, 6}));
    PictureWorkers workers(1);
    for (const TextureVariant smaller : {TextureVariant{3, true}, {4, false}, {1, false}}) {
        texture->PrepareAhead(smaller, workers);
        CountedLoads direct;
        ExpectSame(texture->Prepare(smaller), direct.Make()->Prepare(smaller));
    }
    EXPECT_EQ(loads.Count, 3);
    // The half size was uploaded itself, so it is not kept twice: the next smaller size is decoded afresh.
    ExpectSame(texture->Prepare({2, false}), quarter);
    EXPECT_EQ(loads.Count, 4);
    ExpectSame(texture->Prepare({2, false}), quarter);
    EXPECT_EQ(loads.Count, 4);
}

TEST(TextureTest, AFaultOnAWorkerIsReportedOnceAndLeavesItTransparent) {
    int faults = 0;
    const Faults::Scope scope([&](std::string_view) { ++faults; }, Faults::Scope::Exclusive);
    int loads = 0;
    const auto texture = Texture::Lazy(8, 8, [&]() -> Bitmap {
        ++loads;
        throw std::runtime_error("damaged");
    });
    {
        PictureWorkers workers(1);
        texture->PrepareAhead({}, workers);
        texture->PrepareAhead({0, true}, workers);
    }
    EXPECT_EQ(texture->Prepare({}).At(0, 0), Pixel{});
    EXPECT_EQ(texture->Prepare({0, true}).At(0, 0), Pixel{});
    EXPECT_EQ(texture->Prepare({1, false}).At(0, 0), Pixel{});
    // Both variants failed on the worker, and the picture is reported once.
    EXPECT_EQ(faults, 1);
    EXPECT_EQ(loads, 2);
}

TEST(TextureTest, ReleasedItIsPreparedAgainAndDropsItsHalfWithItsLastUpload) {
    struct Uploaded final : Texture::Upload {};
    CountedLoads loads;
    const std::shared_ptr<Texture> texture = loads.Make();
    const Bitmap quarter = texture->Prepare({2, false});
    texture->UploadOf({2, false}) = std::make_unique<Uploaded>();
    texture->UploadOf({3, false}) = std::make_unique<Uploaded>();
    texture->Release({2, false});
    EXPECT_FALSE(texture->UploadOf({2, false}));
    // Another upload is left, so the half-size copy stays and nothing is decoded.
    ExpectSame(texture->Prepare({2, false}), quarter);
    EXPECT_EQ(loads.Count, 1);
    texture->Release({3, false});
    ExpectSame(texture->Prepare({2, false}), quarter);
    EXPECT_EQ(loads.Count, 2);

    // A blank texture could not be prepared again: it keeps what it has.
    const std::shared_ptr<Texture> blank = Texture::Blank(4, 4);
    blank->UploadOf({}) = std::make_unique<Uploaded>();
    blank->Release({});
    EXPECT_TRUE(blank->UploadOf({}));
}

TEST(TextureTest, TellsWhereItChangedSinceARevisionWhileThatIsRecent) {
    const auto texture = Texture::Blank(100, 50);
    const uint64_t made = texture->Revision();
    EXPECT_EQ(texture->ChangedSince(made), PixelRect{});
    EXPECT_EQ(texture->ChangedSince(made - 1), texture->Bounds()) << "its making changed all of it";
    texture->Write(Bitmap(10, 10), 5, 5);
    texture->Touch({20, 30, 10, 40});
    // Both parts, the second cut to the texture.
    EXPECT_EQ(texture->ChangedSince(made), (PixelRect{5, 5, 25, 45}));
    const uint64_t drawn = texture->Revision();
    EXPECT_EQ(texture->ChangedSince(drawn), PixelRect{});
    texture->Touch({});
    EXPECT_EQ(texture->ChangedSince(drawn), PixelRect{});
    texture->Touch();
    EXPECT_EQ(texture->ChangedSince(drawn), texture->Bounds());

    // Of many small changes the oldest are forgotten: since one of them, all of it may have changed.
    const uint64_t before = texture->Revision();
    uint64_t late = 0;
    for (int step = 0; step < 20; ++step) {
        if (step == 18)
            late = texture->Revision();
        texture->Touch({step, 0, 1, 1});
    }
    EXPECT_EQ(texture->ChangedSince(before), texture->Bounds());
    EXPECT_EQ(texture->ChangedSince(late), (PixelRect{18, 0, 2, 1}));
}

TEST(TextureTest, PixelsPreparedAheadAndNotAskedForSinceARoundAreDropped) {
    CountedLoads loads;
    const std::shared_ptr<Texture> early = loads.Make();
    const std::shared_ptr<Texture> again = loads.Make();
    const std::shared_ptr<Texture> late = loads.Make();
    {
        PictureWorkers workers(2);
        early->PrepareAhead({}, workers);
        again->PrepareAhead({}, workers);
        Texture::NextAheadRound();
        // Asked for again in the new round, as a picture under a backdrop is in every frame: still wanted.
        again->PrepareAhead({}, workers);
        late->PrepareAhead({1, false}, workers);
        late->PrepareAhead({2, false}, workers);
        // One that is gone meanwhile is forgotten with it.
        loads.Make()->PrepareAhead({}, workers);
        Texture::ForgetAheadBefore(Texture::AheadRound());
    }
    ASSERT_EQ(loads.Count, 4);

    // The early picture is decoded again when it is drawn after all; the others take what was made for them.
    CountedLoads direct;
    ExpectSame(early->Prepare({}), direct.Make()->Prepare({}));
    EXPECT_EQ(loads.Count, 5);
    ExpectSame(again->Prepare({}), direct.Make()->Prepare({}));
    ExpectSame(late->Prepare({2, false}), direct.Make()->Prepare({2, false}));
    ExpectSame(late->Prepare({1, false}), direct.Make()->Prepare({1, false}));
    EXPECT_EQ(loads.Count, 5);
}

TEST(TextureTest, TheProgramsWorkersAreOneSetWhileAnyoneHoldsThem) {
    std::shared_ptr<PictureWorkers> bundles = PictureWorkers::Shared();
    const std::shared_ptr<PictureWorkers> renderer = PictureWorkers::Shared();
    EXPECT_EQ(bundles, renderer);
    bundles.reset();
    // Still working for the one that holds them.
    std::promise<void> ran;
    renderer->Post([&] { ran.set_value(); });
    EXPECT_EQ(ran.get_future().wait_for(std::chrono::seconds(10)), std::future_status::ready);
    EXPECT_EQ(PictureWorkers::Shared(), renderer);
}

TEST(TextureTest, APictureThatIsNeverDrawnHoldsLittle) {
    // A bundle makes a texture for each of its pages, and most are never drawn.
    const auto heapInUse = [] {
#ifdef SANITIZED_HEAP
        return __sanitizer_get_current_allocated_bytes();
#else
        return mallinfo2().uordblks;
#endif
    };
    constexpr size_t count = 200;
    std::vector<std::shared_ptr<Texture>> textures;
    textures.reserve(count);
    const size_t before = heapInUse();
    for (size_t i = 0; i < count; ++i)
        textures.push_back(Texture::Lazy(64, 64, [] { return Bitmap(64, 64); }));
    EXPECT_LT((heapInUse() - before) / count, 256u);

    // Drawn, it is what it was.
    const uint64_t made = textures[0]->Revision();
    textures[0]->UploadOf({}) = std::make_unique<Texture::Upload>();
    EXPECT_TRUE(textures[0]->IsUploaded());
    EXPECT_FALSE(textures[1]->IsUploaded());
    EXPECT_EQ(textures[0]->ChangedSince(made), PixelRect{});
    EXPECT_EQ(textures[0]->ChangedSince(made - 1), textures[0]->Bounds());
    EXPECT_EQ(textures[0]->Prepare({}).Width(), 64);
}
