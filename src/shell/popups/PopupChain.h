#pragma once

#include <functional>
#include <string>
#include <vector>

enum class UiBlueprintType;

/// The stages of the popup check. The main screen tries the first five in their order, and then lets `Quiet` speak
/// without opening anything; the other screens try `Side`.
enum class PopupStage { Offers, News, Bonuses, Unclaimed, Announcements, Quiet, Side };

/// A feature's popup in the check: it opens and answers true, or answers false; a stage stops at the first true.
struct PopupCandidate {
    std::string Name;
    PopupStage Stage = PopupStage::Bonuses;
    /// Its place in its stage.
    int Order = 0;
    std::function<bool()> TryShow;
};

/// What a feature forgets after a long absence, so that it shows again what it has shown, unless its window is on
/// screen.
struct PopupReset {
    int Order = 0;
    UiBlueprintType Window;
    std::function<void()> Reset;
};

/// The registry of the popups that the features bring up at the pauses of play. Each feature adds its own in its
/// `Initialize`.
class PopupChain final {
public:
    void Add(PopupCandidate candidate);
    void AddReset(PopupReset reset);
    /// Runs on the return from a long absence, before the resets.
    void OnLongAbsence(std::function<void()> hook) { _longAbsence.push_back(std::move(hook)); }
    /// Runs whenever the popups may show again: after a long absence, and when a friend list comes after a pause.
    void OnReshow(std::function<void()> hook) { _reshow.push_back(std::move(hook)); }
    /// A friend list brings the popups again only once every gate is open.
    void AddFriendListGate(std::function<bool()> gate) { _gates.push_back(std::move(gate)); }

    /// True at the first candidate of the stage that opens.
    bool TryStage(PopupStage stage) const;
    const std::vector<PopupReset>& Resets() const { return _resets; }
    void LongAbsence() const;
    void Reshow() const;
    bool FriendListGatesOpen() const;

private:
    std::vector<PopupCandidate> _candidates;
    std::vector<PopupReset> _resets;
    std::vector<std::function<void()>> _longAbsence;
    std::vector<std::function<void()>> _reshow;
    std::vector<std::function<bool()>> _gates;
};
