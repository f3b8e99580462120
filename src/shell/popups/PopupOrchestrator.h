#pragma once

#include "engine/base/Owner.h"
#include "engine/di/Inject.h"
#include "engine/di/Roles.h"
#include "ui/windows/IPopupQueue.h"
#include "ui/windows/IWiredController.h"
#include "ui/windows/UiBlueprintType.h"

#include <functional>

class AsyncProcessor;
class AudioController;
class SceneObject;
class SignalBus;
struct ScreenChangedSignal;
struct UiBlueprintData;

/// Decides which popup is on screen. A popup waits, by priority, until no other is showing or still closing; a
/// sub-popup opens at once on top. A sub-popup that another covers (the shop under its purchase's success) takes the
/// slot back when the one above it has closed, unless a waiting popup opens over it first; it returns after that
/// one. Features open and close theirs through `UiOrchestrator`.
class PopupOrchestrator final : public Owner, public IInitializable, public IPopupQueue {
public:
    void Initialize() override;

    /// A kind that waits already keeps its first request.
    void AddPopup(ShowData data) override;
    void Close(IWiredController& controller, bool delayOpen) override;
    /// Closes the sub-popup, or else the popup.
    void CloseCurrent(bool withBackButton) override;
    /// Forgets a window that was closed without passing through `Close`.
    void ClearPopup(UiBlueprintType type) override;
    void ClearAll() override;

    /// There is one listener, which hears whether the dimmer should show.
    void AddBackgroundListener(std::function<void(bool)> listener) { _backgroundCallback = std::move(listener); }
    void RemoveBackgroundListener() { _backgroundCallback = {}; }
    void CheckBackGround() const;
    /// Whether the dimmer shows, or is on its way in.
    bool IsDimmed() const { return _dimmed; }
    /// The window of the popup in the slot while sub-popups that it covers are still shown beneath it, so that the
    /// dimmer can sit between them; null otherwise.
    SceneObject* WindowOverCovered() const;

    UiBlueprintType CurrentPopup() const override { return _currentPopupData.Type(); }
    IWiredController* CurrentController() const { return _currentPopupData.Controller; }
    UiBlueprintType CurrentSubPopup() const override { return _currentSubPopupData.Type(); }
    IWiredController* CurrentSubController() const { return _currentSubPopupData.Controller; }
    IWiredController* TopController() const { return HasSubPopup() ? CurrentSubController() : CurrentController(); }

    /// Nothing is showing or closing.
    bool IsClear() const override { return !HasAnyPopupUp() && !IsAnyClosing(); }
    bool HasPopup() const { return CurrentPopup() != UiBlueprintType::None; }
    bool HasSubPopup() const { return CurrentSubPopup() != UiBlueprintType::None; }
    bool HasAnyPopupUp() const override { return HasPopup() || HasSubPopup(); }
    /// As `HasAnyPopupUp`, but false while one of the few popups that are played in is showing.
    bool HasAnyPopupsWithExceptions() const;
    /// A sub-popup of the board game fills the screen.
    bool HasBoardCoveringSubPopup() const;
    bool HasNextPopup() const { return !_queue.empty(); }
    bool IsPopup(UiBlueprintType type) const override;
    bool IsSubPopup(UiBlueprintType type) const override;
    /// Never true for a sub-popup.
    bool ActiveOrQueued(UiBlueprintType type) const override { return CurrentPopup() == type || IsQueued(type); }

private:
    bool IsQueued(UiBlueprintType type) const;
    bool IsAnyClosing() const;
    void SortList();
    void OpenNext();
    void Open(ShowData next, bool subPopup);
    /// Draws the window over the others beside it, but beneath an open chest claim.
    void BringForward(SceneObject& window) const;
    void OnScreenChanged(const ScreenChangedSignal& signal);
    /// Gives the sub-popup slot back to the last covered sub-popup, if nothing is shown or closing above it.
    void Uncover();
    bool CloseCovered(IWiredController& controller);
    void ShowBackground(bool shown) const;

    Inject<UiBlueprintData> _blueprintData;
    Inject<AudioController> _audioController;
    mutable bool _dimmed = false;
    Inject<SignalBus> _signal;
    Inject<AsyncProcessor> _async;

    /// The first opens next.
    std::vector<ShowData> _queue;
    bool _delayOpen = false;
    ShowData _currentPopupData;
    ShowData _currentSubPopupData;
    /// Sub-popups still open under the one in the slot, the last on top, each with the opening of the popup that was
    /// under it (0 for none), so that a popup closed and opened again meanwhile counts as drawn above it.
    struct Covered {
        ShowData Data;
        int UnderOpening = 0;
    };
    int _popupOpenings = 0;
    std::vector<Covered> _coveredSubPopups;
    std::function<void(bool)> _backgroundCallback;
    /// What was asked to close, and has not yet reported that it has.
    UiBlueprintType _lastClosingPopup = UiBlueprintType::None;
    UiBlueprintType _lastClosingSubPopup = UiBlueprintType::None;
};
