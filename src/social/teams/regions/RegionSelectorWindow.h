/*
 * Declares the country popup's window, its pooled list of rows and the data they draw. The
 * controller builds shared RegionEntryViewData objects, and a press sends the row's entry back to
 * it.
 */
#pragma once

#include "ui/lists/UIGroupViewPooled.h"
#include "ui/widgets/ButtonViews.h"
#include "ui/windows/WiredWindow.h"

class ButtonDelegate;
class Label;

struct RegionEntryViewData : ObjectViewData {
    std::string Title;
    // Not drawn by the row: it travels with the entry to whoever receives the selection.
    std::string Code;
};

/// One country of the selector. Its button sends "SELECT_REGION" with the row's data.
class RegionEntry final : public ObjectUIView<RegionEntryViewData> {
public:
    static constexpr const char* EventSelect = "SELECT_REGION";

private:
    void OnCreated() override;
    void Render() override;

    Child<Label> _title{"Title"};
    Child<ButtonDelegate> _button;
};

class RegionEntryGroup final : public UIGroupViewPooled<std::shared_ptr<RegionEntryViewData>> {};

struct RegionSelectorWindowViewData {
    SimpleUiButtonViewData ButtonCloseData;
    std::vector<std::shared_ptr<RegionEntryViewData>> RegionEntryGroupData;
};

class RegionSelectorWindow final : public WiredWindow<class RegionSelectorController, RegionSelectorWindowViewData> {
    void SetState(const ViewData& state) override;

    Child<SimpleUiButton> _close{"Close"};
    Child<RegionEntryGroup> _regions;
};
