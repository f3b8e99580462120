/*
 * Plays a shop on the desktop: it lists products with prices, asks the player through an open
 * checkout, and reports the outcome to the listener a frame later. Connect must come first, since
 * it sets that listener and reads the ledger of unconfirmed purchases, which later purchases and
 * confirmations rewrite whole. InitiatePurchase opens a checkout or refuses; Pay and Cancel close
 * it. A paid purchase is in the ledger before the listener hears of it, and stays there until it
 * is confirmed.
 */
#include "platform/billing/TestStore.h"

#include "engine/async/Wait.h"
#include "engine/base/Log.h"
#include "engine/di/Service.h"
#include "engine/json/Json.h"
#include "engine/system/IClock.h"
#include "engine/system/IFileSystem.h"
#include "engine/system/PersistentFolder.h"
#include "engine/system/Resources.h"

#include <algorithm>

REGISTER_SERVICE(TestStore, IBilling);

namespace {

constexpr const char* LedgerFile = "TestStore.json";

// An id that the catalogue lacks still gets an entry, with Available false, so the listener hears
// about each id it asked for.
BillingProduct ListedProduct(const Json& catalogue, const std::string& id) {
    if (!catalogue.Has(id))
        return {.Id = id};
    const int cents = catalogue[id]["Cents"].TryInt(0);
    // Whole cents keep the text exact: 1205 gives "$12.05", where the padding saves the zero. An
    // entry without Cents counts as available at "$0.00".
    return {id, true, Format("${}.{:02}", cents / 100, cents % 100), "USD", cents / 100.0};
}

} // namespace

void TestStore::Connect(std::vector<std::string> productIds, IBillingListener& listener) {
    _listener = &listener;
    LoadLedger();
    Announce(std::move(productIds));
}

Async<> TestStore::Announce(std::vector<std::string> productIds) {
    co_await NextFrame();
    const Json catalogue = Catalogue();
    // A catalogue that cannot be loaded or parsed arrives as an empty Json, which is no object.
    if (!catalogue.IsObject()) {
        _listener->OnInitializeFailed(InitializationFailureReason::NoProductsAvailable);
        co_return;
    }
    std::vector<BillingProduct> products;
    for (const std::string& id : productIds)
        products.push_back(ListedProduct(catalogue, id));
    _listener->OnInitialized(products);
    // Walks a copy, because Deliver may confirm a purchase and so replace _unconfirmed during the
    // loop. This comes after OnInitialized, so the listener knows the products before old
    // purchases arrive.
    for (const BillingPurchase& purchase : std::vector(_unconfirmed))
        Deliver(purchase);
}

void TestStore::InitiatePurchase(const std::string& productId, const std::string& payload) {
    const Json catalogue = Catalogue();
    if (_checkout) {
        RefuseSoon(productId, PurchaseFailureReason::ExistingPurchasePending);
    } else if (!catalogue.Has(productId)) {
        RefuseSoon(productId, PurchaseFailureReason::ProductUnavailable);
    } else if (std::ranges::count(_unconfirmed, productId, &BillingPurchase::ProductId) > 0) {
        // One unconfirmed purchase blocks further ones of the same product until it is confirmed.
        RefuseSoon(productId, PurchaseFailureReason::DuplicateTransaction);
    } else {
        _checkout =
            Checkout{ListedProduct(catalogue, productId), catalogue[productId]["Name"].TryString(productId), payload};
        CheckoutChanged.Invoke();
    }
}

// Closes the checkout before anything else, so that a second call finds nothing left to pay for.
void TestStore::Pay() {
    const auto checkout = CloseCheckout();
    if (!checkout)
        return;
    // The time keeps the ids apart even if the file is lost.
    const std::string id = Format("test-{}-{}", _clock->UtcNow().ToUnixTimestamp(), ++_sales);
    // With 4 earlier sales and a clock at 1700000000, the id is "test-1700000000-5".
    const Json receipt = Json::Object({{"Store", "TestStore"}, {"TransactionID", id}, {"Payload", checkout->Payload}});
    std::vector<BillingPurchase> ledger = _unconfirmed;
    ledger.push_back({checkout->Product.Id, id, receipt.ToText()});
    // The new purchase is the last one in the stored ledger, and DeliverSoon takes its own copy,
    // which outlasts changes during the wait. A failed write counts as a declined payment, so the
    // listener hears of no purchase that a restart would lose.
    if (StoreLedger(std::move(ledger)))
        DeliverSoon(_unconfirmed.back());
    else
        RefuseSoon(checkout->Product.Id, PurchaseFailureReason::PaymentDeclined);
}

void TestStore::Cancel() {
    if (const auto checkout = CloseCheckout())
        RefuseSoon(checkout->Product.Id, PurchaseFailureReason::UserCancelled);
}

std::optional<TestStore::Checkout> TestStore::CloseCheckout() {
    // Emptied before the event, so that whoever reads OpenCheckout on hearing it sees the checkout
    // closed.
    auto checkout = std::exchange(_checkout, std::nullopt);
    CheckoutChanged.Invoke();
    return checkout;
}

Async<> TestStore::DeliverSoon(BillingPurchase purchase) {
    co_await NextFrame();
    Deliver(purchase);
}

Async<> TestStore::RefuseSoon(std::string productId, PurchaseFailureReason reason) {
    co_await NextFrame();
    _listener->OnPurchaseFailed(productId, reason);
}

void TestStore::Deliver(const BillingPurchase& purchase) {
    // A Pending purchase stays in the ledger, for the game to confirm later or to receive again at
    // the next Connect.
    if (_listener->ProcessPurchase(purchase) == PurchaseProcessingResult::Complete)
        ConfirmPendingPurchase(purchase.TransactionId);
}

void TestStore::ConfirmPendingPurchase(const std::string& transactionId) {
    // Edits a copy, so a failed write leaves the purchase unconfirmed in memory as well as in the
    // file.
    std::vector<BillingPurchase> ledger = _unconfirmed;
    std::erase_if(ledger, [&](const BillingPurchase& purchase) { return purchase.TransactionId == transactionId; });
    StoreLedger(std::move(ledger));
}

Json TestStore::Catalogue() const {
    return Json::TryParse(_resources->TryLoad("test_store.json").value_or("")).value_or(Json());
}

// Appends to _unconfirmed, so it counts on finding that list empty.
void TestStore::LoadLedger() {
    const auto ledger = Json::TryParse(_files->TryRead(_folder->PathOf(LedgerFile)).value_or(""));
    if (!ledger || !(*ledger)["Unconfirmed"].IsArray())
        return;
    _sales = (*ledger)["Sales"].TryInt(0);
    for (const Json& entry : (*ledger)["Unconfirmed"].Items())
        _unconfirmed.push_back(
            {entry["Product"].TryString(""), entry["Transaction"].TryString(""), entry["Receipt"].TryString("")});
}

bool TestStore::StoreLedger(std::vector<BillingPurchase> unconfirmed) {
    Json entries = Json::Array();
    for (const auto& [product, transaction, receipt] : unconfirmed)
        entries.Add(Json::Object({{"Product", product}, {"Transaction", transaction}, {"Receipt", receipt}}));
    try {
        _files->WriteAtomically(_folder->PathOf(LedgerFile),
                                Json::Object({{"Sales", _sales}, {"Unconfirmed", entries}}).ToText());
    } catch (const FileError& error) {
        Log::Warning("The test store cannot write its purchases: {}", error.what());
        return false;
    }
    // Memory follows only once the file is written, which keeps the two in step.
    _unconfirmed = std::move(unconfirmed);
    return true;
}
