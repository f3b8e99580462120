#pragma once

#include "data/currency/PlayerCurrency.h"
#include "economy/records/SpinResult.h"
#include "economy/rewards/TournamentRewardItem.h"
#include "ui/views/UIGroupView.h"
#include "ui/views/UIView.h"
#include "ui/windows/WiredController.h"

#include <array>
#include <string>
#include <vector>

class Image;
class Label;
class Library;
class SignalBus;
class PyramidService;

/// A mission's reward, as its box on the mission board carries it.
struct PyramidMissionPrize {
    int MissionId = 0;
    std::vector<PlayerCurrency> Items;

    bool operator==(const PyramidMissionPrize&) const = default;
};

/// The reward's items, with their whole amounts or, for the quest's grand prize, short ones.
std::vector<TournamentRewardItemViewData> PyramidRewardItems(const std::vector<PlayerCurrency>& items,
                                                             bool useShortName);

// The mission reward

struct PyramidMissionRewardViewData {
    int MissionId = 0;
    /// The box has been opened, and shows what it holds.
    bool Claim = false;
    std::vector<TournamentRewardItemViewData> RewardGroupData;
};

///     image "Box", objects "Closed" and "Opened", a `TournamentRewardGroup` "Rewards"
class PyramidMissionRewardWindow final
    : public WiredWindow<class PyramidMissionRewardController, PyramidMissionRewardViewData> {
    void SetState(const ViewData& state) override;

    Child<Image> _box{"Box"};
    Child<SceneObject> _closed{"Closed"};
    Child<SceneObject> _opened{"Opened"};
    Child<TournamentRewardGroup> _rewards{"Rewards"};
};

/// The completed mission's box: it opens to show the reward, and its claim pays it and brings the next mission.
/// It can be left only by claiming.
class PyramidMissionRewardController final : public WiredController<PyramidMissionRewardViewData> {
public:
    UiBlueprintType BlueprintType() const override { return UiBlueprintType::PyramidMissionReward; }
    const PyramidMissionRewardViewData& State() const { return _state; }

private:
    void OnWindowBound() override;
    void OnOpen() override;
    void Claim();

    Inject<PyramidService> _pyramid;
    Inject<SignalBus> _signals;
    PyramidMissionRewardViewData _state;
};

// The mission board

struct PyramidMissionPrizeViewData {
    PyramidMissionPrize RewardData;
    bool Completed = false;
    bool HasPath = false;
    bool Disabled = false;

    bool operator==(const PyramidMissionPrizeViewData&) const = default;
};

/// A box on the board, open once its mission is done, on the path to the next; a tap sends "PRIZE PRESSED".
///
///     image "Box", objects "ClosedPath" and "OpenPath", a button
class PyramidMissionPrizeView final : public UIView<PyramidMissionPrizeViewData> {
    void OnCreated() override;
    void Render() override;

    Child<Image> _box{"Box"};
    Child<SceneObject> _closedPath{"ClosedPath"};
    Child<SceneObject> _openPath{"OpenPath"};
};

class PyramidMissionPrizeGroup final : public UIGroupView<PyramidMissionPrizeViewData> {};

struct PyramidMissionBoardViewData {
    std::vector<PyramidMissionPrizeViewData> PrizeDatas;
    std::vector<TournamentRewardItemViewData> RewardDatas;
};

///     a `PyramidMissionPrizeGroup` "Prizes", a `TournamentRewardGroup` "GrandPrize"
class PyramidMissionBoardWindow final
    : public WiredWindow<class PyramidMissionBoardController, PyramidMissionBoardViewData> {
    void SetState(const ViewData& state) override;

    Child<PyramidMissionPrizeGroup> _prizes{"Prizes"};
    Child<TournamentRewardGroup> _grandPrize{"GrandPrize"};
};

/// Every mission's box on the way up the pyramid, and the grand prize at the top; a box shows what it holds.
class PyramidMissionBoardController final : public WiredController<PyramidMissionBoardViewData> {
public:
    UiBlueprintType BlueprintType() const override { return UiBlueprintType::PyramidMissionBoard; }
    const PyramidMissionBoardViewData& State() const { return _state; }

private:
    void OnWindowBound() override;
    void OnOpen() override;

    Inject<PyramidService> _pyramid;
    Inject<class UiOrchestrator> _orchestrator;
    PyramidMissionBoardViewData _state;
};

// A mission's prize

struct PyramidMissionPrizeWindowViewData {
    std::vector<TournamentRewardItemViewData> RewardDatas;
};

///     a `TournamentRewardGroup` "Rewards"
class PyramidMissionPrizeWindow final
    : public WiredWindow<class PyramidMissionPrizeController, PyramidMissionPrizeWindowViewData> {
    void SetState(const ViewData& state) override;

    Child<TournamentRewardGroup> _rewards{"Rewards"};
};

/// What a box of the board holds; it is opened with that box's `PyramidMissionPrize`, and closes at once without.
class PyramidMissionPrizeController final : public WiredController<PyramidMissionPrizeWindowViewData> {
public:
    UiBlueprintType BlueprintType() const override { return UiBlueprintType::PyramidMissionPrize; }
    void Open(const std::any& parameters) override;
    const PyramidMissionPrizeWindowViewData& State() const { return _state; }

private:
    void OnWindowBound() override;
    void OnOpen() override;

    PyramidMissionPrize _reward;
    bool _sameReward = false;
    bool _hasReward = false;
    PyramidMissionPrizeWindowViewData _state;
};

// The help

struct PyramidTutorialMultiplierItemViewData {
    std::string MultiplierAmount;
    std::string AdditionalInfo;
    std::vector<SpinResultType> IconGroupData;

    bool operator==(const PyramidTutorialMultiplierItemViewData&) const = default;
};

/// One row of the pay table: its symbols, and what they pay.
///
///     images "Icon0" to "Icon2", labels "Amount" and "Info"
class PyramidTutorialMultiplierItem final : public UIView<PyramidTutorialMultiplierItemViewData> {
    void Render() override;

    std::array<Child<Image>, 3> _icons{Child<Image>("Icon0"), Child<Image>("Icon1"), Child<Image>("Icon2")};
    Child<Label> _amount{"Amount"};
    Child<Label> _info{"Info"};
};

class PyramidTutorialMultiplierGroup final : public UIGroupView<PyramidTutorialMultiplierItemViewData> {};

struct PyramidTutorialViewData {
    std::vector<PyramidTutorialMultiplierItemViewData> ItemGroupData;
    int Page = 0;
};

///     a `PyramidTutorialMultiplierGroup` "Items", objects "BetInfo", "BonusWheelInfo", "Previous" and "Next"
class PyramidTutorialWindow final : public WiredWindow<class PyramidTutorialController, PyramidTutorialViewData> {
    void SetState(const ViewData& state) override;

    Child<PyramidTutorialMultiplierGroup> _items{"Items"};
    Child<SceneObject> _betInfo{"BetInfo"};
    Child<SceneObject> _wheelInfo{"BonusWheelInfo"};
    Child<SceneObject> _previous{"Previous"};
    Child<SceneObject> _next{"Next"};
};

/// The machine's help in two pages: the pay table and the bets, then the bonus wheel. It keeps its page between
/// openings.
class PyramidTutorialController final : public WiredController<PyramidTutorialViewData>, public IInitializable {
public:
    static constexpr const char* SwipeEvent = "SWIPE OCCURED";

    UiBlueprintType BlueprintType() const override { return UiBlueprintType::PyramidTutorial; }
    void Initialize() override;
    const PyramidTutorialViewData& State() const { return _state; }
    /// A swipe to the left turns to the second page, one to the right back to the first.
    void Swipe(bool left);

private:
    void OnWindowBound() override;
    void UnbindWindow() override;
    void OnOpen() override;

    Inject<PyramidService> _pyramid;
    PyramidTutorialViewData _state;
};
