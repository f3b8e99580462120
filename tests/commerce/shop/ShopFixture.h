/*
 * Gives shop tests a bootable game whose special offers come from the test server and whose disk
 * can be made to fail. A derived test calls StartWith first, which fills the server's offer list
 * and then starts the game. A purchase then runs from PressBuy or AskFor to the test store's
 * checkout, and PayAndCollect carries it through payment to the closing of the success window.
 */
#pragma once

#include "commerce/offers/LastSpecialOfferPurchaseData.h"
#include "commerce/offers/SpecialOfferService.h"
#include "commerce/shop/CommerceService.h"
#include "data/Library.h"
#include "engine/base/Format.h"
#include "platform/billing/TestStore.h"
#include "tests/support/FaultyFileSystem.h"
#include "tests/support/GameTest.h"
#include "tests/support/TestServer.h"

/// A disk that fails for good once the profile or the store's file has been replaced so many more times.
class DyingDisk final : public FaultyFileSystem {
public:
    // Empty means that renames are not counted. With 1, the first counted rename passes and the
    // second is the one that fails.
    std::optional<int> RenamesLeft;

    void Rename(const std::string& from, const std::string& to) override {
        const bool counts = to.find("player_data") != to.npos || to.find("TestStore") != to.npos;
        // The count is lowered before the rename is forwarded, so the rename that takes it below
        // zero already meets a disk with no steps left.
        if (counts && RenamesLeft && --*RenamesLeft < 0)
            StepsLeft = 0;
        FaultyFileSystem::Rename(from, to);
    }
};

/// The game with the offers that a test lists, and a buy button without a window.
class ShopFixture : public UnstartedGameTest {
protected:
    ShopFixture() {
        // Disk has its initializer at its declaration, so it exists before this body runs. It goes
        // into the device ahead of the reboot.
        Device().Files = Disk;
        Reboot();
    }

    void StartWith(std::initializer_list<std::string> offers) {
        // The reference binds to the handout itself, so offers added below land in the server's
        // answer. This must happen before Start.
        Json& listed = Device().Server().Handout("SpecialOffers") = Json::Array();
        for (const std::string& offer : offers)
            listed.Add(Json::Parse(offer));
        Start();
    }

    /// Coins and ten minutes of unlimited lives.
    static std::string CoinOffer(int identifier, std::string_view product, int coins, int limit = 0) {
        // Goods are written in thousandths, hence the three zeros glued to the coins: 70 becomes
        // 70000, which is read back as 70 coins.
        return Format(R"({{"Identifier": {}, "DaysLeft": 2, "Theme": "SpecialOfferBG1", "Tiers": [{{"ProductId": "{}",
            "MaxPurchases": {}, "Items": [{{"Type": 13, "Amount": 10000}}, {{"Amount": {}000}}]}}]}})",
                      identifier, product, limit, coins);
    }

    SpecialOfferService& Offers() const { return Get<SpecialOfferService>(); }
    TestStore& Store() const { return Get<TestStore>(); }
    int64_t Coins() const { return Balance(CurrencyType::Coins); }
    SpecialOfferService::Offer OfferOf(int identifier) const {
        return Offers().GetOfferByDbId(std::to_string(identifier));
    }
    int Bought(int identifier, int tier = 0) const { return Offers().GetOfferBoughtAmount(*OfferOf(identifier), tier); }

    bool PressBuy(int identifier, int tier = 0) {
        // The order is recorded before the purchase is asked for, because two offers may share a
        // product and the product alone does not tell which tier was pressed.
        const auto offer = OfferOf(identifier);
        *Get<Library>().Get<LastSpecialOfferPurchaseData>() = {.Identifier = identifier,
                                                               .ProductId = offer->Tiers[tier].ProductId,
                                                               .TieredIndex = tier,
                                                               .ProductDbId = offer->ProductDbId(),
                                                               .OfferType = offer->Type(),
                                                               .OrderedItems = offer->Tiers[tier].Items};
        return AskFor(offer->Tiers[tier].ProductId);
    }

    bool AskFor(std::string_view product) {
        auto& commerce = Get<CommerceService>();
        return commerce.TryPurchase({commerce.GetCommerceTarget(product).value()});
    }

    /// Pays at the open checkout, and collects in the success window.
    bool PayAndCollect() {
        // Needs an open checkout. False means that the success window either did not appear or did
        // not close.
        Store().Pay();
        if (!RunUntil([&] { return IsOpen(UiBlueprintType::PurchaseSuccess); }))
            return false;
        Seconds(0.5f);
        Tap("PurchaseSuccess/Collect");
        return RunUntil([&] { return !IsOpen(UiBlueprintType::PurchaseSuccess); });
    }

    std::shared_ptr<DyingDisk> Disk = std::make_shared<DyingDisk>();
};
