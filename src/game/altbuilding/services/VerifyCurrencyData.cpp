/*
 * Checks the currencies of a loaded profile: a missing wallet is built from the shipped defaults,
 * while an existing one only has its count of completed chapters derived anew from the building
 * data.
 */
#include "core/Saturating.h"
#include "core/time/ServerTime.h"
#include "data/DefaultSaveValues.h"
#include "data/Library.h"
#include "data/ProfileData.h"
#include "data/currency/Currencies.h"
#include "data/profile/StartingValues.h"
#include "data/verification/IVerifyData.h"
#include "engine/di/Service.h"
#include "game/altbuilding/services/ChapterService.h"

/// Gives a profile without a wallet the starting one.
class VerifyCurrencyData final : public IVerifyData {
public:
    void DataLoaded(ProfileData& profile, LoadingType, DateTime) override {
        // The last unlocked chapter counts as still in progress, so chapter 4 means 3 completed.
        // Without building data or an unlocked chapter the stored count stays, and a new wallet
        // does not go through this step.
        if (!profile.Currencies)
            profile.Currencies = NewWallet();
        else if (const auto last = profile.AltBuildingData
                                       ? ChapterService::GetLastUnlockedChapter(*profile.AltBuildingData)
                                       : std::nullopt)
            profile.Currencies->ChaptersCompleted = *last - 1;
    }

private:
    std::shared_ptr<Currencies> NewWallet() const {
        const auto shipped = _library->Get<DefaultSaveValues>();
        // Copied, so that the built-in defaults can stand in when the library holds no such
        // record.
        const DefaultSaveValues values = shipped ? *shipped : DefaultSaveValues();
        const DateTime now = ServerTime::Initialized() ? ServerTime::Now() : DateTime::MinValue();

        auto wallet = std::make_shared<Currencies>();
        wallet->Coins = StartingValues::Coins(*_library);
        wallet->Energy = Saturating::Narrow<int>(values.Energy);
        wallet->HardCurrency = values.Gems;
        wallet->GoldenPieces = Saturating::Narrow<int>(values.GoldenPieces);
        wallet->SpinToken = values.SpinTokens;
        // All three share one moment, so unlimited lives expire as the wallet is made and a new
        // player starts without them.
        wallet->LastUpdate = wallet->RollsLastUpdate = wallet->UnlimitedLivesExpire = now;
        wallet->ShieldTokens = _currenciesSettings->DefaultShieldTokens;
        return wallet;
    }

    Inject<Currencies::Settings> _currenciesSettings;
    Inject<Library> _library;
};

REGISTER_SERVICE(VerifyCurrencyData, IVerifyData);
