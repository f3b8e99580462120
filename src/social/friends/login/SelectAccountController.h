#pragma once

#include "assets/core/CacheContracts.h"
#include "shell/records/FbImageAddress.h"
#include "ui/views/UIGroupView.h"
#include "ui/views/UIView.h"
#include "ui/windows/WiredController.h"

class AccountSwitchService;
class FbImageLoader;
class Image;
class Label;
struct GameSettingsSettings;

struct SelectAccountEntryViewData {
    std::string FbId;
    int32_t ChapterLevel = -1;
    /// Which of the two it is, for its heading.
    bool Network = false;
    bool Disabled = false;

    /// Two rows are one when their network ids are.
    bool operator==(const SelectAccountEntryViewData& other) const {
        return FbId == other.FbId && ChapterLevel == other.ChapterLevel && Network == other.Network &&
               Disabled == other.Disabled;
    }
};

/// One of the two accounts: its picture, its chapter and the button that picks it.
class SelectAccountEntryView final : public UIView<SelectAccountEntryViewData>,
                                     public ISpriteListener<FacebookImageAsset, FbImageCacheKey> {
public:
    static constexpr const char* EventSelected = "SELECTED ACCOUNT";

private:
    void Render() override;
    void OnRetrieved(const FacebookImageAsset& asset, const FbImageCacheKey& key, CacheResult result) override;

    Child<Label> _heading{"Heading"};
    Child<Label> _chapter{"Chapter"};
    Child<Image> _picture{"Picture"};
    Inject<FbImageLoader> _pictures;
    Inject<GameSettingsSettings> _settings;
};

class AccountEntryGroup final : public UIGroupView<SelectAccountEntryViewData> {};

struct SelectAccountWindowViewData {
    std::vector<SelectAccountEntryViewData> AccountData;
};

class SelectAccountWindow final : public WiredWindow<class SelectAccountController, SelectAccountWindowViewData> {
    void SetState(const ViewData& state) override { _accounts->SetState(state.AccountData); }

    Child<AccountEntryGroup> _accounts{"Accounts"};
};

/// Asks the player which progress to keep: the device's, or the one that the network account has on the server.
class SelectAccountController final : public WiredController<SelectAccountWindowViewData> {
public:
    UiBlueprintType BlueprintType() const override { return UiBlueprintType::SelectAccount; }
    void OnUpdate() override;

private:
    void OnWindowBound() override;
    void SelectedAccount(const SelectAccountEntryViewData& entry);

    Inject<AccountSwitchService> _accounts;
};
