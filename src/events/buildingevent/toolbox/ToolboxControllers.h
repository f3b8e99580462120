/*
 * Declares what is needed to show a toolbox shut and then open it: view data, the views that draw
 * it, and a controller with its window for each of the two steps. The teaser controller passes its
 * ToolboxData on to the claim controller, which draws the supplies and works out what can be built
 * with them. Both keep the toolbox in an optional, where empty means that there is nothing to show
 * and the window closes. State flows one way, from the controller's _state through the window's
 * SetState into the child views, and presses come back as named events.
 */
#pragma once

#include "events/buildingevent/info/BuildingEventBuildingInfoController.h"
#include "events/buildingevent/views/BuildingEventViews.h"
#include "ui/widgets/ButtonViews.h"
#include "ui/windows/WiredController.h"

class AsyncProcessor;
class BuildingEventService;
class DataLoader;
class Library;
class MainMechanicService;
class SignalBus;
class SpriteSheetResourceLoader;
class ToolboxService;
class UiOrchestrator;

// ToolboxAnimationView has a branch for Open and one for Claim; a further value would play nothing
// until it gets its own.
NAMED_ENUM(ToolboxAnimType, None = 0, Open = 1, Claim = 2);

struct ToolboxVisualViewData {
    // In these three names an empty string means that the picture stays as it is, not that it is
    // removed.
    std::string ClosedSprite;
    std::string OpenSprite;
    std::string BotSprite;
    bool Disabled = false;

    bool operator==(const ToolboxVisualViewData&) const = default;
};

/// The toolbox's pictures, shut and open, over what it stands on.
class ToolboxVisualView final : public UIView<ToolboxVisualViewData> {
    void Render() override;
    Child<Image> _closed{"Closed"};
    Child<Image> _open{"Open"};
    Child<Image> _bottom{"Bottom"};
};

struct ToolboxAnimationViewData {
    ToolboxAnimType AnimType = ToolboxAnimType::None;
    /// Raised for every change, so that the same animation plays again.
    int Version = 0;
    bool Disabled = false;

    // Version counts in the comparison, so Open with version 1 and Open with version 2 are
    // different states although the animation is the same.
    bool operator==(const ToolboxAnimationViewData&) const = default;
};

class ToolboxAnimationView final : public UIView<ToolboxAnimationViewData> {
    void Render() override;
    Child<Animator> _animator{""};
};

struct ToolboxSupplyItemViewData {
    std::string AmountTitle;
    BuildingEventSupplyUiViewData SupplyData;
    bool Disabled = false;

    bool operator==(const ToolboxSupplyItemViewData&) const = default;
};

class ToolboxSupplyItem final : public UIView<ToolboxSupplyItemViewData> {
    /// Its picture is kept while hidden, and goes back only with the window.
    void DoUnload(IUIWindow& window) override;
    void OnSettingState(const ViewData& oldState, const ViewData& newState) override;
    void Render() override;
    Child<Label> _amount{"Amount"};
    Child<BuildingEventSupplyUiView> _picture{"Picture"};
};

class ToolboxSupplyGroup final : public UIGroupView<ToolboxSupplyItemViewData> {};

struct BuildingEventBuildingAvailableViewData {
    // The building, the picture and the banners mean something only while this is true. Disabled
    // is a separate matter: it says whether the panel is held back for now.
    bool IsSet = false;
    BuildingInfoViewData BuildingData;
    KilnStoreViewData KilnStoreViewData;
    // For a set building exactly one of the two banners is on, since the controller derives them
    // from opposite tests on the same pair of levels.
    bool ShowNewBanner = false;
    bool ShowOldBanner = false;
    // Starts as true, unlike in the other view data here, because the panel has to wait for the
    // claim.
    bool Disabled = true;

    bool operator==(const BuildingEventBuildingAvailableViewData&) const = default;
};

/// What the new supplies let the player build.
class BuildingEventBuildingAvailableView final : public UIView<BuildingEventBuildingAvailableViewData> {
    void OnSettingState(const ViewData& oldState, const ViewData& newState) override;
    void Render() override {}
    Child<BuildingInfoView> _building{"Building"};
    Child<SceneObject> _newBanner{"New"};
    Child<SceneObject> _oldBanner{"Again"};
    Child<KilnStoreView> _store{"Store"};
};

struct ToolboxClaimViewData {
    ToolboxVisualViewData ToolboxVisuals;
    ToolboxAnimationViewData ToolboxAnimationData;
    // Holds at most SUPPLIES_DISPLAYED entries; the amounts of the rest are summed up in
    // MoreSupplyData.
    std::vector<ToolboxSupplyItemViewData> SupplyData;
    // The same text as ClaimEvent, which the controller binds to Claim; the two must change
    // together.
    SimpleUiButtonViewData ClaimButtonData{"Claim"};
    SimpleUiTextViewData MoreSupplyData;
    KilnStoreViewData KilnStoreViewData;
    BuildingEventBuildingAvailableViewData StuffAvailableData;

    bool operator==(const ToolboxClaimViewData&) const = default;
};

/// Opens a toolbox: its supplies go to the shed as it opens, the five best show, and the claim shows what the
/// player can now build before the window goes.
class ToolboxClaimController final : public WiredController<ToolboxClaimViewData> {
public:
    // Limits kinds of supply, not pieces: one supply with x40 takes a single place.
    static constexpr int SUPPLIES_DISPLAYED = 5;
    static constexpr const char* ClaimEvent = "Claim";

    // Keeps amount and rarity as values for sorting, since the view data made from it carries the
    // amount only as text.
    struct SupplyItem {
        int Amount = 0;
        SupplyRarityType Rarity = SupplyRarityType::Common;
        BuildingEventSupplyUiViewData SupplyData;
    };

    UiBlueprintType BlueprintType() const override { return UiBlueprintType::ToolboxClaim; }
    void Open(const std::any& parameters) override;
    const ToolboxClaimViewData& State() const { return _state; }

private:
    void OnWindowBound() override {
        // Lets automation go through the window, whose GetAction presses the claim button.
        AutomateThroughWindow();
        On(ClaimEvent, &ToolboxClaimController::Claim);
    }
    void OnOpen() override;
    void OnClose() override;
    void SetAllViewDatas();
    void Claim();
    void CloseLater();

    Inject<BuildingEventService> _service;
    Inject<ToolboxService> _toolboxes;
    Inject<BuildingEventSettings> _settings;
    Inject<Library> _library;
    Inject<UiOrchestrator> _orchestrator;
    Inject<SpriteSheetResourceLoader> _sprites;
    Inject<AsyncProcessor> _async;
    Inject<MainMechanicService> _mainMechanic;
    Inject<DataLoader> _dataLoader;
    Inject<SignalBus> _signal;

    std::optional<ToolboxData> _toolboxData;
    // Selects which claim call OnOpen makes, and forces a save even when that claim gives nothing.
    bool _fromWaitingList = false;
    // Set by the first press and cleared only in Open, so it covers the whole delay before the
    // close.
    bool _collectPressed = false;
    // Holds every drawn supply that the library knows, in display order, while _state.SupplyData
    // receives just the first ones.
    std::vector<SupplyItem> _supplies;
    ToolboxClaimViewData _state;
};

class ToolboxClaimWindow final : public WiredWindow<ToolboxClaimController, ToolboxClaimViewData> {
public:
    void Close() override;
    /// The claim button.
    std::unique_ptr<IAutomationAction> GetAction(std::string_view target) override;

private:
    void SetState(const ViewData& state) override;

    // The pictures and the animation are two views on the same object, so both paths have to
    // follow a renaming.
    Child<ToolboxVisualView> _visuals{"Toolbox"};
    Child<ToolboxAnimationView> _animation{"Toolbox"};
    Child<ToolboxSupplyGroup> _supplies{"Supplies"};
    Child<SimpleUiButton> _claim{"Claim"};
    Child<SimpleUiText> _more{"More"};
    Child<BuildingEventBuildingAvailableView> _available{"Available"};
    Child<KilnStoreView> _store{"Store"};
};

struct ToolboxFoundViewData {
    SimpleUiTextViewData TitleData;
    // The teaser's state carries the sprites themselves, whereas ToolboxVisualViewData carries
    // names that the view looks up.
    SimpleUiImageViewData TopImageData;
    SimpleUiImageViewData BotImageData;
    SimpleUiImageViewData OpenImageData;
    SimpleUiButtonViewData ClaimButtonData{"Claim"};

    bool operator==(const ToolboxFoundViewData&) const = default;
};

/// A toolbox shown shut before it opens.
class ToolboxFoundController final : public WiredController<ToolboxFoundViewData> {
public:
    static constexpr const char* ClaimEvent = "Claim";

    UiBlueprintType BlueprintType() const override { return UiBlueprintType::ToolboxFound; }
    void Open(const std::any& parameters) override;
    const ToolboxFoundViewData& State() const { return _state; }

private:
    void OnWindowBound() override;
    void OnOpen() override;

    /// Keeps the picture that it had unless the sheet holds the new one.
    void TakePicture(const SpriteSheetAddress& address, SimpleUiImageViewData& image);

    Inject<BuildingEventSettings> _settings;
    Inject<SpriteSheetResourceLoader> _sprites;
    Inject<UiOrchestrator> _orchestrator;
    // Stays set after OnOpen, because the claim press passes it on to the next window.
    std::optional<ToolboxData> _toolboxData;
    ToolboxFoundViewData _state;
};

class ToolboxFoundWindow final : public WiredWindow<ToolboxFoundController, ToolboxFoundViewData> {
    void SetState(const ViewData& state) override;

    Child<SimpleUiText> _title{"Title"};
    Child<SimpleUiImageView> _top{"Toolbox/Top"};
    Child<SimpleUiImageView> _bottom{"Toolbox/Bottom"};
    Child<SimpleUiImageView> _open{"Toolbox/Open"};
    Child<SimpleUiButton> _claim{"Claim"};
};
