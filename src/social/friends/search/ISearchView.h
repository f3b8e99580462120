#pragma once

#include "shell/players/UserFrameView.h"
#include "ui/widgets/ButtonViews.h"
#include "ui/widgets/DisplayViews.h"
#include "ui/widgets/PlaceholderViews.h"

#include <memory>

class Label;
class UserData;

/// The player that a search by friend code found.
struct SearchPlayerViewData : ObjectViewData {
    std::shared_ptr<UserData> User;
    std::shared_ptr<UserFrameViewData> UserFrameData = std::make_shared<UserFrameViewData>();

    SearchPlayerViewData() { Disabled = true; }
};

class SearchPlayerView final : public ObjectUIView<SearchPlayerViewData> {
    void Render() override;

    Child<Label> _name{"Name"};
    OptionalChild<UserFrameView> _frame;
};

/// The fields of every window with a search by friend code, which `SearchPanelComponent` rewrites each frame.
struct ISearchView {
    SimpleUiButtonViewData CloseSearchData;
    EmptyViewViewData SearchPanelData{true};
    EmptyViewViewData SearchInvalidCodeData{true};
    /// In place of the wrong code's line, when the code was the player's own.
    EmptyViewViewData SearchOwnCodeData{true};
    SimpleUiInputViewData SearchInputData;
    SimpleUiButtonViewData SearchFindButtonData;
    std::shared_ptr<SearchPlayerViewData> SearchFriendInfoData = std::make_shared<SearchPlayerViewData>();
    EmptyViewViewData SearchSearchingData{true};
    SimpleUiButtonViewData OpenSearchData{"OPEN_SEARCH"};
    EmptyViewViewData ActiveButtonData{true};
    EmptyViewViewData InactiveButtonData{true};
};

/// The search panel of a window: it shows every field of `ISearchView` but the open-search button, which the window
/// places itself. Over the window (pieces/SearchPanel.xml) it has a close button and a dimmer that closes it too;
/// inside another panel (pieces/SearchFields.xml) it has neither.
class SearchPanelView final : public Component {
public:
    void SetState(const ISearchView& state);

private:
    OptionalChild<SimpleUiButton> _closeSearch{"CloseSearch"};
    OptionalChild<SimpleUiButton> _overlay{"SearchOverlay"};
    OptionalChild<SceneObject> _overlayRoot{"SearchOverlayRoot"};
    Child<EmptyView> _panel{"SearchPanel"};
    Child<EmptyView> _invalidCode{"InvalidCode"};
    Child<EmptyView> _ownCode{"OwnCode"};
    Child<SimpleUiInput> _input{"CodeInput"};
    Child<SimpleUiButton> _find{"Find"};
    Child<SearchPlayerView> _friendInfo{"FoundPlayer"};
    Child<EmptyView> _searching{"Searching"};
    Child<EmptyView> _activeButton{"FindActive"};
    Child<EmptyView> _inactiveButton{"FindInactive"};
};
