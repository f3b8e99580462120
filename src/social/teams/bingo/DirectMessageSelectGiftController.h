/*
 * Declares the mate picker for a bingo item: the row record and its view, the group of rows, the
 * window and the controller. The controller owns the item and the window's state, and pushes that
 * state down through the window to the group and its rows. Choices travel the other way as an
 * event carrying the row's record.
 */
#pragma once

#include "shell/players/UserFrameView.h"
#include "social/teams/bingo/BingoRecords.h"
#include "ui/views/ObjectUIView.h"
#include "ui/views/UIGroupView.h"
#include "ui/windows/WiredController.h"
#include "ui/windows/WiredWindow.h"

class ButtonDelegate;
class Label;
class Library;
class TeamsService;
class UiOrchestrator;
class UserFrames;

/// A team mate who may receive the item: "SELECT_MATE".
struct SelectGiftMateViewData : ObjectViewData {
    // Select hands this on to the gift window and ignores the row if it is null.
    std::shared_ptr<UserData> User;
    // Starts as an empty record rather than null, so the frame view has something to take even
    // before OnOpen assigns the real one.
    std::shared_ptr<UserFrameViewData> Frame = std::make_shared<UserFrameViewData>();
    std::string Name;
};

class SelectGiftMateView final : public ObjectUIView<SelectGiftMateViewData> {
public:
    // Both the sending row and the controller's subscription use this constant, so the two cannot
    // drift apart.
    static constexpr const char* Selected = "SELECT_MATE";

private:
    void OnCreated() override;
    void Render() override;

    Child<ButtonDelegate> _button{"Row"};
    Child<UserFrameView> _frame;
    Child<Label> _name{"Name"};
};

class SelectGiftMateGroup final : public UIGroupView<std::shared_ptr<SelectGiftMateViewData>> {};

struct DirectMessageSelectGiftWindowViewData {
    std::vector<std::shared_ptr<SelectGiftMateViewData>> Mates;
    std::string ItemName;
};

class DirectMessageSelectGiftWindow final
    : public WiredWindow<class DirectMessageSelectGiftController, DirectMessageSelectGiftWindowViewData> {
    void SetState(const ViewData& state) override;

    Child<SelectGiftMateGroup> _mates{"Mates"};
    Child<Label> _item{"Item"};
};

/// Gives a bingo item to a team mate: the player picks the mate, whose gift window then sends it.
class DirectMessageSelectGiftController final : public WiredController<DirectMessageSelectGiftWindowViewData> {
    UiBlueprintType BlueprintType() const override { return UiBlueprintType::DirectMessageSelectGift; }
    void Open(const std::any& parameters) override;
    void OnWindowBound() override;
    void OnOpen() override;
    void Select(const std::shared_ptr<SelectGiftMateViewData>& mate);

    Inject<TeamsService> _teams;
    Inject<Library> _library;
    Inject<UserFrames> _userFrames;
    Inject<UiOrchestrator> _orchestrator;

    // Set in Open and read in OnOpen for the name shown.
    BingoItem _item;
    // Kept between openings, so OnOpen must empty the mates before it fills them.
    DirectMessageSelectGiftWindowViewData _state;
};
