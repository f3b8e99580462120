/*
 * Declares the records and views of the chapters window. ChaptersWindowViewData holds one
 * ChapterItemViewData for each list entry, one ChapterPreviewViewData and the flags that say how
 * much of the window an update touches. The window splits it among its child views, which draw
 * from their own State. The preview keeps two action buttons and uses ToBeUnlocked to choose
 * between them.
 */
#pragma once

#include "core/collections/StringHash.h"
#include "ui/lists/UIPooledGroupViewBase.h"
#include "ui/widgets/ButtonViews.h"
#include "ui/widgets/PlaceholderViews.h"
#include "ui/windows/WiredWindow.h"

class Image;
class UniversalImageView;

// One entry of the list. It is also what the item sends when pressed, so ChapterId has to be
// filled in although Render never reads it.
struct ChapterItemViewData {
    std::string Title;
    bool Locked = false;
    int ChapterId = 0;
    StringHash ImageUri;
    // Switches the item from its regular look to the "Soon" one; the title and the lock still
    // follow Locked.
    bool ComingSoonMode = false;

    bool operator==(const ChapterItemViewData&) const = default;
};

class ChapterItemView final : public UIView<ChapterItemViewData> {
public:
    static constexpr const char* EventSelected = "CHAPTER SELECTED";

    ChapterItemView();

private:
    void OnCreated() override;
    void Render() override;

    Child<ButtonDelegate> _button;
    Child<UniversalImageView> _image;
    Child<Label> _title{"Name"};
    Child<SceneObject> _lock{"Lock"};
    Child<SceneObject> _regular{"Regular"};
    Child<SceneObject> _comingSoon{"Soon"};
};

/// Only stores its records: the window then focuses it.
class ChapterItemGroup final : public UIPooledGroupViewBase<ChapterItemViewData> {
public:
    void SetState(const std::vector<ChapterItemViewData>& states) override { States = states; }
};

// Locked and UnLocked are separate flags, not opposites: a chapter may have both false, and is
// then drawn with the "Visit" look. ToBeUnlocked adds the "New" badge and swaps the button.
struct ChapterPreviewViewData {
    std::string Title;
    std::string Text;
    bool Locked = false;
    bool UnLocked = false;
    bool ToBeUnlocked = false;
    bool IsActiveChapter = false;
    SimpleUiButtonViewData ActionButtonData;
    StringHash AssetImageData;

    bool operator==(const ChapterPreviewViewData&) const = default;
};

class ChapterPreviewView final : public UIView<ChapterPreviewViewData> {
public:
    ChapterPreviewView();
    /// The one of its two that is shown.
    SceneObject& ActionButton() const { return (State.ToBeUnlocked ? _movingButton : _stillButton)->Object(); }

private:
    void Render() override;

    Child<UniversalImageView> _picture{"Promo"};
    // Bound to the same "Promo" object as _picture: that one is given the asset to show, this one
    // turns it grey while the chapter is locked.
    Child<Image> _image{"Promo"};
    Child<Label> _title{"Name"};
    Child<Label> _text{"About"};
    Child<SceneObject> _textBackground{"AboutPlate"};
    Child<SimpleUiButton> _stillButton{"Action"};
    Child<SimpleUiButton> _movingButton{"Unlock"};
    Child<SceneObject> _currentLook{"Current"};
    Child<SceneObject> _unlockedLook{"Visit"};
    Child<SceneObject> _lockedLook{"Locked"};
    Child<SceneObject> _lock{"Lock"};
    Child<SceneObject> _newBadge{"New"};
};

struct ChaptersWindowViewData {
    /// Hand `Items` to the list on this update.
    bool SetGroupView = false;
    /// Only scroll the list on this update.
    bool Refocus = false;
    // Read only when SetGroupView or Refocus is set; otherwise the list stays where it is.
    int FocusIndex = 0;
    std::vector<ChapterItemViewData> Items;
    ChapterPreviewViewData ChapterPreview;
    // Created anew for each record, so two default states do not share one loading object.
    std::shared_ptr<ObjectViewData> LoadingViewData = std::make_shared<ObjectViewData>(true);
    // Shows the "ComingSoon" object in place of the preview. ChapterPreview is still handed over,
    // just not visible.
    bool FocusOnComingSoon = false;
    bool CloseButtonDisabled = false;
};

class ChaptersWindow final : public WiredWindow<class ChaptersController, ChaptersWindowViewData> {
    void SetState(const ViewData& state) override;
    std::unique_ptr<IAutomationAction> GetAction(std::string_view target) override;

    Child<ChapterItemGroup> _items;
    Child<ChapterPreviewView> _preview;
    Child<EmptyObjectView> _loading{"Loading"};
    Child<SceneObject> _comingSoon{"ComingSoon"};
    Child<SceneObject> _close{"Close"};
};
