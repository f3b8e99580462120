#pragma once

#include "game/collectibles/loaders/PuzzleLoaders.h"
#include "ui/lists/UIGroupViewPooled.h"
#include "ui/views/UIGroupView.h"
#include "ui/views/UIView.h"
#include "ui/widgets/ButtonViews.h"
#include "ui/widgets/NotificationViews.h"
#include "ui/widgets/PlaceholderViews.h"
#include "ui/windows/WiredWindow.h"

#include <functional>
#include <optional>

class Image;
class Label;

/// One tile of the album: a puzzle map, or the coming-soon tile after the last one.
struct CollectibleMapItemViewData {
    /// The map's album key.
    int ID = 0;
    bool Locked = false;
    bool ComingSoon = false;
    /// Every piece is held or placed, and at least one waits to be placed.
    bool CanComplete = false;
    int CollectedAmount = 0;
    int MaxAmount = 0;
    std::string Title;
    std::string UnlocksAtText;
    MenuNotificationViewData NotificationData;
    /// Told the album key once the icon is shown.
    std::function<void(int)> Callback;
    bool Disabled = false;

    bool operator==(const CollectibleMapItemViewData& other) const {
        return ID == other.ID && Locked == other.Locked && ComingSoon == other.ComingSoon &&
               CanComplete == other.CanComplete && CollectedAmount == other.CollectedAmount &&
               MaxAmount == other.MaxAmount && Title == other.Title && UnlocksAtText == other.UnlocksAtText &&
               NotificationData == other.NotificationData && Disabled == other.Disabled;
    }
};

class CollectibleMapItem final : public UIView<CollectibleMapItemViewData>, public ISpriteListener<PuzzleIcon, int> {
public:
    static constexpr const char* EventPressed = "MAP_ITEM";
    static constexpr int PiecesShown = 9;

    void OnRetrieved(const PuzzleIcon& icon, const int& key, CacheResult result) override;

private:
    void Render() override;
    void OnEnable() override;
    void OnDisable() override;
    void AskForIcon();
    void ApplyIcon(const PuzzleIcon& icon);
    void ReleaseIcon();

    Child<Image> _icon{"Icon"};
    Child<SceneObject> _tile{"Tile"};
    Child<Label> _title{"Title"};
    Child<Label> _unlocksAt{"UnlocksAt"};
    Child<SceneObject> _locked{"Locked"};
    Child<SceneObject> _unlocked{"Unlocked"};
    Child<SceneObject> _comingSoon{"ComingSoon"};
    Child<SceneObject> _progressPanel{"Progress"};
    Child<Label> _progressText{"ProgressText"};
    Child<Image> _progressFill{"Fill"};
    Child<SceneObject> _completedPanel{"Completed"};
    Child<Label> _completedText{"CompletedText"};
    Child<MenuNotificationView> _notification{"Notification"};
    Inject<PuzzleIconLoader> _loader;
    std::optional<int> _assetKey;
};

class CollectibleMapItemGroup final : public UIGroupView<CollectibleMapItemViewData> {};

struct CollectibleMapRowItemViewData {
    std::vector<CollectibleMapItemViewData> MapItems;

    bool operator==(const CollectibleMapRowItemViewData&) const = default;
};

/// Up to three tiles; a slot shows only when the row has a tile for it.
class CollectibleMapRowItem final : public UIView<CollectibleMapRowItemViewData> {
    void Render() override;

    Child<CollectibleMapItemGroup> _items{"Tiles"};
};

class CollectibleMapItemViewGroup final : public UIGroupViewPooled<CollectibleMapRowItemViewData> {};

struct CollectibleMapWindowViewData {
    SimpleUiButtonViewData InfoButtonData{"INFO", false};
    std::vector<CollectibleMapRowItemViewData> PuzzleCollection;
    EmptyViewViewData LoaderViewData{true};
    /// The next hand-over also moves the list to `Position`.
    bool RefreshUi = false;
    int Position = 0;
};

class CollectibleMapWindow final : public WiredWindow<class CollectibleMapController, CollectibleMapWindowViewData> {
    void SetState(const ViewData& state) override;

    Child<SimpleUiButton> _info{"Info"};
    Child<CollectibleMapItemViewGroup> _list;
    Child<EmptyView> _loader{"Loader"};
};
