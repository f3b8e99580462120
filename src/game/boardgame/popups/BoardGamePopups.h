#pragma once

#include "core/collections/StringHash.h"
#include "economy/rewards/TournamentRewardItem.h"
#include "engine/ui/Label.h"
#include "events/core/rewards/EventRewardRowData.h"
#include "game/boardgame/popups/BoardGamePopupArguments.h"
#include "ui/windows/WiredController.h"

#include <memory>
#include <string>
#include <vector>

class AsyncProcessor;
class BoardGameEventService;
class ConfigManifestService;
class CurrencyTweens;
class InfoMsngrService;
class MainMechanicService;
class UiOrchestrator;
class Image;
class EventSimpleRewardGroup;

// The board game's small windows. Each closes itself through the orchestrator.

struct BoardGameRewardViewData {
    std::string Title;
    std::string Subtitle;
    std::vector<EventSimpleRewardEntryViewData> LocationRewards;

    bool operator==(const BoardGameRewardViewData&) const = default;
};

/// A completed board's reward, which the board game's window has paid before it opens this.
class BoardGameRewardController final : public WiredController<BoardGameRewardViewData> {
public:
    UiBlueprintType BlueprintType() const override { return UiBlueprintType::BoardGameReward; }
    void Open(const std::any& parameters) override;

private:
    void OnWindowBound() override { On("CLOSE", &BoardGameRewardController::CloseAndGoOn); }
    void OnOpen() override;
    /// Closed another way, as by a tap on the dimmer, the board must still move on to the map or the last notice.
    void OnClose() override { GoOn(); }
    void CloseAndGoOn();
    void GoOn();

    Inject<BoardGameEventService> _service;
    Inject<UiOrchestrator> _orchestrator;
    BoardGameRewardParameters _rewardParameters;
    BoardGameRewardViewData _state;
};

class BoardGameRewardWindow final : public WiredWindow<BoardGameRewardController, BoardGameRewardViewData> {
    void SetState(const ViewData& state) override;

    Child<Label> _title{"Title"};
    Child<Label> _subtitle{"Subtitle"};
    Child<EventSimpleRewardGroup> _rewards{"Rewards"};
};

struct BoardGameNoticeViewData {
    std::string Title;
    std::string SubTitle;

    bool operator==(const BoardGameNoticeViewData&) const = default;
};

/// A title and a line: the notices of the board game.
template <class TController>
class BoardGameNoticeWindow : public WiredWindow<TController, BoardGameNoticeViewData> {
    void SetState(const BoardGameNoticeViewData& state) override {
        _title->SetText(state.Title);
        _subTitle->SetText(state.SubTitle);
    }

    Child<Label> _title{"Title"};
    Child<Label> _subTitle{"SubTitle"};
};

/// Every board is behind the player.
class BoardGameAllBoardsCompleteController final : public WiredController<BoardGameNoticeViewData> {
public:
    UiBlueprintType BlueprintType() const override { return UiBlueprintType::BoardGameAllBoardsComplete; }

private:
    void OnWindowBound() override {
        On("CLOSE", [this] { Dismiss(); });
    }
    void OnOpen() override;
    void OnClose() override;

    Inject<UiOrchestrator> _orchestrator;
    Inject<ConfigManifestService> _manifest;
};

/// How many more spins open the board game.
class BoardGameLockedController final : public WiredController<BoardGameNoticeViewData> {
public:
    UiBlueprintType BlueprintType() const override { return UiBlueprintType::BoardGameLocked; }

private:
    void OnWindowBound() override { On("CLOSE", &BoardGameLockedController::Dismiss); }
    void OnOpen() override;

    Inject<BoardGameEventService> _service;
};

/// The board game announced once it has opened.
class BoardGameHypeController final : public WiredController<BoardGameNoticeViewData> {
public:
    UiBlueprintType BlueprintType() const override { return UiBlueprintType::BoardGameHype; }
    void Open(const std::any& parameters) override;

private:
    void OnWindowBound() override { On("CLOSE", &BoardGameHypeController::Dismiss); }
    void OnOpen() override;
    void OnClose() override;

    Inject<BoardGameEventService> _service;
    Inject<MainMechanicService> _mainMechanic;
    Inject<InfoMsngrService> _infoMessenger;
    bool _fromSpinner = false;
};

struct BoardLargePrizeViewData {
    std::string Amount;

    bool operator==(const BoardLargePrizeViewData&) const = default;
};

/// The large prize that the token has won.
class BoardLargePrizeController final : public WiredController<BoardLargePrizeViewData> {
public:
    UiBlueprintType BlueprintType() const override { return UiBlueprintType::BoardLargePrize; }
    void Open(const std::any& parameters) override;

private:
    void OnWindowBound() override { On("CLOSE", &BoardLargePrizeController::CloseAndGoOn); }
    void OnOpen() override;
    /// Closed another way, as by a tap on the dimmer, the roll that won the prize must still end.
    void OnClose() override { GoOn(); }
    void CloseAndGoOn();
    void GoOn();

    Inject<UiOrchestrator> _orchestrator;
    std::shared_ptr<BoardLargePrizeInfo> _info;
};

class BoardLargePrizeWindow final : public WiredWindow<BoardLargePrizeController, BoardLargePrizeViewData> {
    void SetState(const ViewData& state) override;

    Child<Label> _amountText{"Amount"};
};

struct BoardChestClaimViewData {
    std::vector<TournamentRewardItemViewData> RewardData;
    bool Claim = false;
    int ImageId = 1;

    bool operator==(const BoardChestClaimViewData&) const = default;
};

/// A timed chest of the board, which opens by a tap or by itself after two seconds.
class BoardChestClaimController final : public WiredController<BoardChestClaimViewData> {
public:
    static constexpr float AutoOpenSeconds = 2;

    UiBlueprintType BlueprintType() const override { return UiBlueprintType::BoardChestClaim; }
    void Open(const std::any& parameters) override;
    void OnUpdate() override;

private:
    void OnWindowBound() override;
    void OnOpen() override;
    void OnClose() override;
    void OpenPrize();
    void CloseOnce();
    void CloseNow();

    Inject<AsyncProcessor> _async;
    Inject<UiOrchestrator> _orchestrator;
    Inject<CurrencyTweens> _currencyTweens;
    Inject<InfoMsngrService> _infoMessenger;
    std::shared_ptr<BoardChestClaimData> _data;
    BoardChestClaimViewData _state;
    float _autoOpenTimer = AutoOpenSeconds;
    bool _openedOnce = false;
    bool _done = false;
};

class BoardChestClaimWindow final : public WiredWindow<BoardChestClaimController, BoardChestClaimViewData> {
    void SetState(const ViewData& state) override;

    Child<TournamentRewardGroup> _rewards{"Rewards"};
    Child<class SceneObject> _closed{"Closed"};
    Child<class SceneObject> _opened{"Opened"};
    Child<Image> _chest{"Chest"};
    Async<> ShowChest(std::optional<StringHash> name);
    Async<> _loading;
};

class BoardGameAllBoardsCompleteWindow final : public BoardGameNoticeWindow<BoardGameAllBoardsCompleteController> {};
class BoardGameLockedWindow final : public BoardGameNoticeWindow<BoardGameLockedController> {};
class BoardGameHypeWindow final : public BoardGameNoticeWindow<BoardGameHypeController> {};
