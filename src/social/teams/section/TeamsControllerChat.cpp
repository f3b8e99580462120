// The chat tab of the teams screen: the team's lines, its pleas for lives and the members who came and went, merged
// from the saved history and the hub's pushes, with the player's own lines shown at once.
#include "core/text/CompositeFormat.h"
#include "core/time/ServerTime.h"
#include "data/Library.h"
#include "data/configs/ConfigManifestService.h"
#include "data/lifecycle/LifecycleSignals.h"
#include "data/profile/MeUserData.h"
#include "economy/PlayerCurrencyService.h"
#include "engine/async/Wait.h"
#include "engine/base/Format.h"
#include "engine/di/SignalBus.h"
#include "engine/system/IClock.h"
#include "events/core/EventService.h"
#include "net/config/ConfigService.h"
#include "net/signals/TeamHubSignals.h"
#include "net/telemetry/EventQueue.h"
#include "shell/alerts/AlertService.h"
#include "shell/players/UserFrameView.h"
#include "shell/signals/UserSignals.h"
#include "social/friends/profile/UserInfoController.h"
#include "social/friends/views/UserFrames.h"
#include "social/teams/ITeamBanners.h"
#include "social/teams/TeamCacheData.h"
#include "social/teams/TeamSignals.h"
#include "social/teams/TeamsService.h"
#include "social/teams/TeamsSettings.h"
#include "social/teams/dm/DirectMessageService.h"
#include "social/teams/section/TeamsController.h"
#include "ui/localization/Localization.h"
#include "ui/windows/CurrentScreenType.h"
#include "ui/windows/SectionsState.h"
#include "ui/windows/UiOrchestrator.h"

#include <algorithm>

namespace {

using Entry = std::shared_ptr<ChatEntryViewData>;

/// Status lines older than this are left out of a rebuilt chat.
constexpr int64_t StatusLineSeconds = 24 * 60 * 60;
constexpr const char* OnlineKey = "Online";

// Turns "shown" round into the record's `Disabled` flag. Each call makes a new object, so callers
// do not share one.
std::shared_ptr<ObjectViewData> Shown(bool shown) {
    auto loader = std::make_shared<ObjectViewData>();
    loader->Disabled = !shown;
    return loader;
}

} // namespace

// Building and resetting.

void TeamsController::InitializeChat() {
    _messages = std::make_shared<ObservableCollection<Entry>>();
    // `Items` is a plain container that reports nothing itself, so whoever edits it must invoke
    // `Changed` afterwards, or the plea index and the unread count fall behind. `FollowPleas` runs
    // first because the count reads `_pleas`.
    _messages->Changed.Add(this, [this](CollectionChange change) {
        FollowPleas(change);
        CountUnreadMessagesSoon();
    });
    // Drops the pleas of an earlier collection, whose indices and entries mean nothing in the new
    // one.
    FollowPleas(CollectionChange::Reset);
    TeamChatViewData& chat = *_state.TeamChatData;
    chat.BigLoaderViewData->Disabled = true;
    chat.RequestingEnergyLoader->Disabled = true;
    chat.MessageLoaderData = Shown(false);
    chat.ChatEntryData = _messages;
    chat.ChatEmptyViewData = Shown(_messages->Items.empty());
    chat.ScrollButtonData->ScrollDonationsTopButton.Disabled = true;
    chat.ScrollButtonData->ScrollDonationsBottomButton.Disabled = true;
    _messageIdScrollUp = _messageIdScrollDown = -1;
    // Set before `UpdateState` fires, so its listeners find a record that is already filled in.
    chat.Initialized = true;
    chat.UpdateState.Invoke();
}

void TeamsController::ResetChat() {
    if (_messages) {
        // The collection is emptied and not replaced, because the window's record and the
        // `Changed` handler are tied to this object.
        _messages->Items.clear();
        _messages->Changed.Invoke(CollectionChange::Reset);
    }
    _state.TeamChatData->Initialized = false;
    _state.TeamChatData->UpdateState.Invoke();
}

void TeamsController::BindChat() {
    On(EventChatButtonPressed, [this] { ShowChatInput(true); });
    On(ChatInputView::EventCloseChatPopup, [this] { ShowChatInput(false); });
    On(ChatInputView::EventChatMessageChanged, &TeamsController::OnChatMessageChanged);
    On(ChatInputView::EventSendChatMessage, &TeamsController::OnSendMessagePressed);
    On(EventScrollDownButtonPressed, [this] {
        if (_messages)
            ScrollChatTo(static_cast<int>(_messages->Items.size()) - 1);
    });
    On(EventScrollDonationsTopPressed, [this] {
        // -1 means that no plea the player can help lies in that direction, so the tap does
        // nothing.
        if (_messageIdScrollUp != -1)
            ScrollChatTo(_messageIdScrollUp);
    });
    On(EventScrollDonationsBottomPressed, [this] {
        if (_messageIdScrollDown != -1)
            ScrollChatTo(_messageIdScrollDown);
    });
    On(TeamChatRequestEnergyView::EventRequestEnergyPressed, &TeamsController::OnRequestEnergyPressed);
    On(ChatEntryView::EventDonateEnergyPressed, &TeamsController::OnDonatePressed);
    On(ChatEntryView::EventBackgroundButton, &TeamsController::OnChatEntryPressed);

    _signal->Subscribe<OnSectionScrollBeginSignal>(this, [this] { ShowChatInput(false); });
    _signal->Subscribe<OnChatMessageUpdateSignal>(this, &TeamsController::OnChatMessagePushed);
    _signal->Subscribe<OnPleadUpdateSignal>(this, &TeamsController::OnPleadPushed);
    _signal->Subscribe<TeamOnlineCountChangedSignal>(this, &TeamsController::UpdateChatOnlineCount);
    _signal->Subscribe<TeamMemberRemovedSignal>(this, &TeamsController::OnChatMemberRemoved);
    _signal->Subscribe<TeamMemberAddedSignal>(this, &TeamsController::OnChatMemberAdded);
    _signal->Subscribe<UserDataUpdatedSignal>(this, &TeamsController::RenameOwnStatusLines);
    _signal->Subscribe<LoadCompletedSignal>(this, &TeamsController::RebuildChat);
    _signal->Subscribe<ChatEntriesUpdatedSignals>(this, &TeamsController::RebuildChat);
    _signal->Subscribe<ChatMessagesLoadingSignal>(this, &TeamsController::OnChatLoading);
    _signal->Subscribe<UserPictureChangedSignal>(this, &TeamsController::RedrawOwnFrames);
}

// Turning records into entries.

std::shared_ptr<UserFrameViewData> TeamsController::FrameOf(const std::shared_ptr<UserData>& user, bool mine,
                                                            int& playerLevel) const {
    // An unknown user still gets a frame, so entries always have one to show, with player level 0.
    if (!user) {
        playerLevel = 0;
        return _userFrames->Of(user);
    }
    // The experience is changed on a copy, since `user` is shared and may be the record that other
    // screens read. For the player's own lines both counts come from the currency service and not
    // from the user record.
    UserData person = *user;
    if (mine) {
        person.VipExperience = _currency->GetCount(CurrencyType::VipExperience);
        person.PlayerExperience = _currency->GetCount(CurrencyType::PlayerExperience);
    }
    // The frame that is returned is built on the shared user; just its level and frame id are
    // taken from the copy with the current experience.
    auto frame = _userFrames->Of(user);
    const auto withExperience = _userFrames->Of(std::make_shared<UserData>(person));
    frame->Level = withExperience->Level;
    frame->FrameId = withExperience->FrameId;
    playerLevel = _userFrames->PlayerLevel(person);
    frame->Dirtied.Invoke();
    return frame;
}

Entry TeamsController::NewEntry(ChatEntryType type, int64_t id, std::shared_ptr<UserData> user) const {
    auto entry = std::make_shared<ChatEntryViewData>();
    entry->Type = type;
    entry->Id = id;
    entry->User = std::move(user);
    // This must come before the frame, because `FrameOf` uses it to decide whose experience counts
    // and writes `PlayerLevel` into the entry. `user` has been moved from by now, so the code
    // reads `entry->User`.
    entry->MyMessage = entry->User && entry->User->UserId() == MyChatUserId();
    entry->UserFrameData = FrameOf(entry->User, entry->MyMessage, entry->PlayerLevel);
    entry->BoardGameGroup = _manifest->InGroup(ConfigManifestService::BOARD_GAME);
    return entry;
}

std::string TeamsController::MyChatUserId() const {
    const auto me = _library->Get<MeUserData>();
    return me ? me->UserId() : "";
}

// Does not return null: when the service does not know the author, a user is made from the id and
// name saved with the line, so that the line keeps a name.
std::shared_ptr<UserData> TeamsController::HistoryAuthor(const ChatMessageEntry& record) const {
    if (auto known = _teamsService->GetUserDataById(record.UserId, true))
        return known;
    return std::make_shared<UserData>(record.UserId, record.Name, record.FbId);
}

// Serves saved, pushed and just-sent lines alike. A pushed line's author may be null, which
// `NewEntry` accepts.
Entry TeamsController::TranslateMessage(int64_t id, int64_t time, std::shared_ptr<UserData> author,
                                        const std::string& text) const {
    Entry entry = NewEntry(ChatEntryType::Simple, id, std::move(author));
    entry->TimeStamp = time;
    entry->TimeAgo = _teamsService->GetReadableTime(time, true);
    entry->Message = text;
    entry->AboutCollection = _teamsService->IsThisMessageAboutCompletingASet(&text);
    return entry;
}

// `entry.Id` must be set beforehand, because the last step asks the service about that id.
void TeamsController::FillPlea(ChatEntryViewData& entry, int64_t progress, int64_t target) const {
    entry.ProgressText = Format("{}/{}", progress, target);
    // A plea that asks for nothing has nothing left to give.
    entry.Full = progress >= target;
    // Progress 3 of 5 gives the text "3/5", a bar of 0.6 and a plea still open. A target of 0
    // gives a full bar without dividing by zero.
    entry.ProgressValue = target > 0 ? static_cast<float>(progress) / static_cast<float>(target) : 1;
    entry.CanDonate = _teamsService->CanDonateEnergy() && _teamsService->CanDonateToThisPlea(entry.Id);
}

Entry TeamsController::TranslatePlea(const ChatMessageEntry& record) const {
    Entry entry = NewEntry(ChatEntryType::Request, record.Id, HistoryAuthor(record));
    entry->TimeStamp = record.Time;
    entry->TimeAgo = _teamsService->GetReadableTime(record.Time, true);
    FillPlea(*entry, record.Progress, record.Target);
    return entry;
}

// Refills an existing entry in place, so the list keeps the same object and its index; the caller
// has to fire the entry's `Dirtied`.
void TeamsController::TranslatePlea(const PleadUpdatedRequest& plea, ChatEntryViewData& entry) const {
    entry.Type = ChatEntryType::Request;
    entry.Id = plea.Id;
    entry.User = _teamsService->GetUserDataById(plea.RequesterUserId, false);
    // Compared by the pushed id and not through `entry.User`, which is null when the service does
    // not know the requester.
    entry.MyMessage = plea.RequesterUserId == MyChatUserId();
    entry.UserFrameData = FrameOf(entry.User, entry.MyMessage, entry.PlayerLevel);
    entry.TimeStamp = 0;
    entry.TimeAgo.clear();
    // A deleted plea is switched off but keeps its place in the list, so the indices of the other
    // entries do not move.
    entry.Disabled = plea.Deleted;
    FillPlea(entry, plea.Progress, plea.Target);
    entry.BoardGameGroup = _manifest->InGroup(ConfigManifestService::BOARD_GAME);
}

// Returns null for any event other than leaving or joining, so callers must test the result.
Entry TeamsController::TranslateStatus(const ChatMessageEntry& record, std::shared_ptr<UserData> member) const {
    const char* key = record.Event == StatusChange::LeftTeam     ? "XHasLeftTeam"
                      : record.Event == StatusChange::JoinedTeam ? "XHasJoinedTeam"
                                                                 : nullptr;
    if (!key)
        return nullptr;
    Entry entry = NewEntry(ChatEntryType::UserStatus, record.Id, std::move(member));
    entry->UserStatusType =
        record.Event == StatusChange::LeftTeam ? ChatUserStatusType::Left : ChatUserStatusType::Joined;
    entry->TimeStamp = record.Time;
    entry->Message = StatusSentence(key, entry->User);
    return entry;
}

std::string TeamsController::StatusSentence(const char* key, const std::shared_ptr<UserData>& member) const {
    return CompositeFormat(Localize(key), member ? member->GetName() : "");
}

// Rebuilding from the history.

void TeamsController::RebuildChat() {
    const auto cache = _library->Get<TeamCacheData>();
    // An empty history ends here as well and leaves the entries on screen as they are; emptying
    // the chat is left to `ResetChat`.
    if (!_messages || !cache || !cache->MyTeamData || cache->MyTeamData->ChatMessages->empty())
        return;
    const std::vector<ChatMessageEntry>& history = *cache->MyTeamData->ChatMessages;
    // Pleas that the history no longer holds are forgotten, so the record of helped pleas does not
    // grow without end.
    std::erase_if(cache->HelpedPleas, [&](const TeamCacheData::HelpedPleadData& helped) {
        return std::ranges::none_of(history, [&](const ChatMessageEntry& record) { return record.Id == helped.Id; });
    });

    const int64_t now = ServerTime::Now().ToUnixTimestamp();
    const std::string me = MyChatUserId();
    std::vector<Entry> kept;
    for (const ChatMessageEntry& record : history) {
        if (record.Type == ChatMessageType::StatusChanged) {
            if (Entry status = TranslateStatus(record, HistoryAuthor(record));
                status && now - record.Time < StatusLineSeconds)
                kept.push_back(std::move(status));
        } else if (record.Type == ChatMessageType::Plead) {
            // The history is also where the service learns of the player's own plea, and an
            // unfinished one marks the energy request as running.
            if (record.UserId == me) {
                _teamsService->UpdateMyPlead(record);
                if (record.Progress < record.Target)
                    _teamsService->UpdateEnergyRequestState(true);
            }
            // A full plea is not shown. It still goes to `TryAutoDonate`, which turns it away by
            // itself.
            Entry plea = TranslatePlea(record);
            if (!plea->Full)
                kept.push_back(plea);
            TryAutoDonate(record, *plea);
        } else {
            kept.push_back(TranslateMessage(record.Id, record.Time, HistoryAuthor(record), record.Message));
        }
    }
    KeepPushedLines(history, kept);
    // The pushed lines were added at the end, so the sort puts them in their place by time. It is
    // stable: entries of the same second keep the order they had.
    std::ranges::stable_sort(kept, {}, [](const Entry& entry) { return entry->TimeStamp; });
    // The whole list is exchanged and announced once. This also removes the player's placeholder
    // lines and the status lines made on the device.
    _messages->Items = std::move(kept);
    _messages->Changed.Invoke(CollectionChange::Reset);

    // A player without a team goes to the browse tab. Someone reading the chat stays there, and
    // anyone else lands on the bingo tab during its event or on the team's own tab.
    if (!_teamsService->HasTeam())
        SwitchTab(TeamsTabType::Teams);
    else if (_selectedTabType == TeamsTabType::Chat)
        SwitchTab(TeamsTabType::Chat);
    else
        SwitchTab(_eventService->IsEventActive(TlEventType::Bingo) ? TeamsTabType::BingoEvent : TeamsTabType::MyTeam);
    OnUpdateChat();
    UpdateChatRequestEnergyData();
    _state.TeamChatData->Dirtied.Invoke();
}

void TeamsController::KeepPushedLines(const std::vector<ChatMessageEntry>& history, std::vector<Entry>& kept) {
    const auto cache = _library->Get<TeamCacheData>();
    // Lines pushed for another team must not turn up in this one's chat, so they are all dropped.
    if (!cache || !cache->MyTeamData || cache->MyTeamData->TeamId != _pushedTeam) {
        _pushedLines.clear();
        return;
    }
    // The server numbers the lines as they come, so a history holds every line up to its newest.
    int64_t newest = 0;
    // Pleas and status lines do not count here, so their ids cannot make a chat line look older
    // than the history.
    for (const ChatMessageEntry& record : history)
        if (record.Type == ChatMessageType::Message)
            newest = std::max(newest, record.Id);
    std::erase_if(_pushedLines, [&](const ChatUpdatedRequest& line) { return line.Id <= newest; });
    for (const ChatUpdatedRequest& line : _pushedLines)
        kept.push_back(
            TranslateMessage(line.Id, line.Time, _teamsService->GetUserDataById(line.UserId, false), line.Message));
}

void TeamsController::TryAutoDonate(const ChatMessageEntry& record, const ChatEntryViewData& plea) {
    // With a cooldown of 60 minutes, a plea made at 10:00 is due at 11:00, and the donation starts
    // only after that moment, not on it.
    const DateTime due =
        DateTime::FromUnixTimestamp(record.Time).AddMinutes(_teamsSettings->SpinRequestCooldownInMinutes);
    // Just the player's own unfilled pleas qualify, one at a time: a second overdue plea in the
    // same rebuild waits for a later one.
    if (plea.Full || !plea.MyMessage || due >= ServerTime::Now() || _autoDonateActive)
        return;
    _autoDonateActive = true;
    // Asks for exactly what is missing: a target of 20 with 12 given leaves 8. The flag is lowered
    // on failure too, so a later rebuild can try again.
    _teamsService->AutoDonateMaxEnergy(record.Id, record.Target - record.Progress, [this](bool) {
        _autoDonateActive = false;
        for (const Entry& entry : _messages->Items) {
            if (entry->Type != ChatEntryType::Request)
                continue;
            // Asks again for each plea on screen. `std::exchange` stores the new value and returns
            // the old, so only the entries that changed are redrawn.
            const bool canDonate = _teamsService->CanDonateEnergy() && _teamsService->CanDonateToThisPlea(entry->Id);
            if (std::exchange(entry->CanDonate, canDonate) != canDonate)
                entry->Dirtied.Invoke();
        }
    });
}

// Pushes.

void TeamsController::OnChatMessagePushed(const OnChatMessageUpdateSignal& signal) {
    // The player's own line shows already, as the copy made when it was sent.
    if (signal.ChatData.UserId == MyChatUserId())
        return;
    // The line is remembered even while there is no list to show it in; the next rebuild can then
    // still bring it in.
    if (!signal.ChatData.Deleted) {
        // The first line after a change of team throws out the old team's lines, since one buffer
        // serves one team.
        if (const int64_t team = _teamsService->GetMyTeamId(); team != _pushedTeam) {
            _pushedLines.clear();
            _pushedTeam = team;
        }
        _pushedLines.push_back(signal.ChatData);
        // At 51 lines the oldest goes, which brings the buffer back to 50.
        if (_pushedLines.size() > MaxPushedLines)
            _pushedLines.erase(_pushedLines.begin());
    }
    AddChatMessage(signal.ChatData, false);
}

// Shows one line from either source; `local` marks the player's own line, which carries a loader
// until the hub answers. Deleted lines are ignored.
void TeamsController::AddChatMessage(const ChatUpdatedRequest& message, bool local) {
    if (!_messages || message.Deleted)
        return;
    // Someone who writes must be online, so the status is raised without waiting for the server's
    // word.
    _teamsService->SetOnlineStatusLocally(message.UserId, true);
    Entry entry = TranslateMessage(message.Id, message.Time, _teamsService->GetUserDataById(message.UserId, false),
                                   message.Message);
    // Pushed lines get a loader object too, only hidden, because the answer in `SendChatMessage`
    // uses the loader without a null test.
    entry->Loader = Shown(local);
    _messages->Items.push_back(std::move(entry));
    _messages->Changed.Invoke(CollectionChange::Add);
    _state.TeamChatData->ChatEmptyViewData->SetShown(false);
}

void TeamsController::OnPleadPushed(const OnPleadUpdateSignal& signal) {
    if (!_messages)
        return;
    const PleadUpdatedRequest& plea = signal.PleadData;
    const std::string me = MyChatUserId();
    if (plea.UpdaterUserId != me)
        _teamsService->SetOnlineStatusLocally(plea.UpdaterUserId, true);

    bool found = false;
    for (const Entry& entry : _messages->Items) {
        // Both the id and the type must match, so a chat line with the same number is left alone.
        if (entry->Id != plea.Id || entry->Type != ChatEntryType::Request)
            continue;
        found = true;
        // The help is recorded before the entry is refilled, because refilling asks the service
        // whether the player can still donate.
        if (!plea.Deleted)
            _teamsService->TryAddPleaHelp(plea);
        TranslatePlea(plea, *entry);
        entry->Dirtied.Invoke();
    }
    // For a deleted plea the work ends with switching its entry off: it adds no entry, counts no
    // help and shows no banner.
    if (plea.Deleted)
        return;
    if (!found) {
        _teamsService->TryAddPleaHelp(plea);
        // The entry starts without a user, and `TranslatePlea` then fills in the user, the frame
        // and the rest from the push.
        Entry entry = NewEntry(ChatEntryType::Request, plea.Id, nullptr);
        TranslatePlea(plea, *entry);
        _messages->Items.push_back(std::move(entry));
        _messages->Changed.Invoke(CollectionChange::Add);
        _state.TeamChatData->ChatEmptyViewData->Disabled = true;
        _state.TeamChatData->ChatEmptyViewData->Dirtied.Invoke();
    }
    // The player's own plea also updates the service, and the request counts as running while
    // progress is below the target. The banner is kept for help from others.
    if (plea.RequesterUserId == me) {
        _teamsService->UpdateMyPlead(plea.Id, plea.Progress, plea.UpdaterUserId, plea.UpdaterUserId == me);
        _teamsService->UpdateEnergyRequestState(plea.Progress < plea.Target);
        if (plea.UpdaterUserId != me)
            _banners->ShowEnergyReceived(plea);
    }
    // Goes from the back, so that an erase moves only entries already visited: with full pleas at
    // 2 and 5, removing 5 leaves 2 where it was. The condition also ends at once on an empty list,
    // where an unsigned index could not go below 0.
    for (size_t index = _messages->Items.size(); index-- > 0;) {
        if (_messages->Items[index]->Type == ChatEntryType::Request && _messages->Items[index]->Full) {
            _messages->Items.erase(_messages->Items.begin() + static_cast<std::ptrdiff_t>(index));
            _messages->Changed.Invoke(CollectionChange::Remove);
        }
    }
    CountHelp(plea.UpdaterUserId);
    if (plea.RequesterUserId == plea.UpdaterUserId) {
        // The flag is up just while `Dirtied` runs, so listeners must read it during the call and
        // later redraws do not move the focus again.
        _state.TeamChatData->ResetFocus = true;
        _state.TeamChatData->Dirtied.Invoke();
        _state.TeamChatData->ResetFocus = false;
    }
    // Counted directly, because a plea refilled in place does not fire the list's `Changed` and so
    // starts no count of its own.
    CountUnreadMessages();
}

void TeamsController::CountHelp(const std::string& updater) {
    const auto server = _configService->GetTeamsConfig();
    // The server's amount comes first, and the built-in setting serves until a server
    // configuration is there.
    const int gain = server ? server->DonationEnergyGain : _teamsSettings->DonationEnergyGain;
    // The cached member and the visible row hold separate counts, so both are raised by the same
    // gain to keep them in step.
    if (const auto team = _teamsService->GetMyTeamCache())
        for (TeamMemberData& member : *team->Members)
            if (member.UserData && member.UserData->UserId() == updater)
                member.Donations += gain;
    // Online members come first in the member list, so the first row of the updater is the one in sight.
    for (const TeamMemberRowViewData& row : _state.TabMyTeamData->MyTeamEntryData) {
        if (row.MemberData && row.MemberData->User && row.MemberData->User->UserId() == updater) {
            row.MemberData->HelpCount += gain;
            _state.TabMyTeamData->Dirtied.Invoke();
            break;
        }
    }
}

void TeamsController::OnChatMemberAdded(const TeamMemberAddedSignal& signal) {
    // Someone who merely asks to join has not joined yet, so the chat gets no line for them.
    if (signal.Member.Role == TeamMemberRole::WantsToJoin || !signal.Member.UserData)
        return;
    AddStatusLine(StatusChange::JoinedTeam, signal.Member.UserData->UserId());
}

void TeamsController::OnChatMemberRemoved(const TeamMemberRemovedSignal& signal) {
    AddStatusLine(StatusChange::LeftTeam, signal.UserId);
    if (!_messages)
        return;
    const auto before = _messages->Items.size();
    // The pleas of a member who has left go, as there is nobody left to help, while their chat
    // lines stay. However many are removed, the list announces it once.
    std::erase_if(_messages->Items, [&](const Entry& entry) {
        return entry->Type == ChatEntryType::Request && entry->User && entry->User->UserId() == signal.UserId;
    });
    if (_messages->Items.size() != before)
        _messages->Changed.Invoke(CollectionChange::Remove);
}

void TeamsController::AddStatusLine(StatusChange change, const std::string& userId) {
    if (!_messages)
        return;
    // The record is made on the device so that the usual translation can be used. The next rebuild
    // replaces the line with whatever the history holds.
    const ChatMessageEntry record{.Time = _clock->UtcNow().ToUnixTimestamp(),
                                  .UserId = userId,
                                  .Type = ChatMessageType::StatusChanged,
                                  .Event = change};
    if (Entry status = TranslateStatus(record, _teamsService->GetUserDataById(userId, false))) {
        _messages->Items.push_back(std::move(status));
        _messages->Changed.Invoke(CollectionChange::Add);
        _state.TeamChatData->ChatEmptyViewData->SetShown(false);
    }
}

void TeamsController::RenameOwnStatusLines() {
    const auto me = _library->Get<MeUserData>();
    if (!_messages || !me)
        return;
    for (const Entry& entry : _messages->Items) {
        if (entry->Type != ChatEntryType::UserStatus || !entry->MyMessage)
            continue;
        // A status line holds the name inside its finished sentence, so a new name needs the
        // sentence written again, with the event taken from the stored status type.
        entry->Message = CompositeFormat(
            Localize(entry->UserStatusType == ChatUserStatusType::Left ? "XHasLeftTeam" : "XHasJoinedTeam"),
            me->Name());
        entry->Dirtied.Invoke();
    }
}

// The frames keep their data; firing `Dirtied` has them drawn again with the new picture.
void TeamsController::RedrawOwnFrames() {
    if (!_messages)
        return;
    for (const Entry& entry : _messages->Items)
        if (entry->MyMessage && entry->UserFrameData)
            entry->UserFrameData->Dirtied.Invoke();
}

void TeamsController::OnChatLoading(const ChatMessagesLoadingSignal& signal) {
    TeamChatViewData& chat = *_state.TeamChatData;
    chat.MessageLoaderData->SetShown(signal.Loading);
    // The empty notice waits for loading to end, so a chat whose history is still on its way is
    // not called empty.
    chat.ChatEmptyViewData->SetShown(!signal.Loading && (!_messages || _messages->Items.empty()));
}

// Unread lines.

void TeamsController::CountUnreadMessages() {
    const auto cache = _library->Get<TeamCacheData>();
    if (!cache || !_messages)
        return;
    const auto& items = _messages->Items;
    // Reads `_pleas` and not the whole list, so `FollowPleas` must have handled the latest change
    // before this runs.
    cache->NumHelpablePleads =
        static_cast<int>(std::ranges::count_if(_pleas, [](const auto& plea) { return plea.second->CanDonate; }));
    // With the chat in front everything counts as read, and the newest entry becomes the mark from
    // which later ones are counted.
    if (_currentScreen->Type == UiBlueprintType::Teams && _selectedTabType == TeamsTabType::Chat) {
        cache->NumUnreadMessages = 0;
        if (!items.empty())
            cache->LastSeenChatMessageId = items.back()->Id;
        return;
    }
    // With ids 7, 8, 9 and 10 and 8 seen last, the place is 1 and the count is 4 - 1 - 1 = 2;
    // pleas and status lines count too. If the seen entry is no longer in the list, the count is 0
    // and not the whole chat.
    const auto seen = std::ranges::find(items, cache->LastSeenChatMessageId, &ChatEntryViewData::Id);
    cache->NumUnreadMessages = seen == items.end() ? 0 : static_cast<int>(items.end() - seen - 1);
    _signal->Fire<TeamSideNotificationsUpdatedSignal>();
}

void TeamsController::CountUnreadMessagesSoon() {
    // A count that is already waiting will see this change as well, so no second one is started.
    if (!_unreadCount.IsRunning())
        _unreadCount = CountUnreadAtEndOfFrame();
}

Async<> TeamsController::CountUnreadAtEndOfFrame() {
    co_await EndOfFrame();
    CountUnreadMessages();
}

// Marks everything as read whichever tab is in front, then redraws the side badges. An empty chat
// keeps the old mark but still clears the count.
void TeamsController::UpdateLastSeenChatMessageId() {
    const auto cache = _library->Get<TeamCacheData>();
    if (!cache)
        return;
    if (_messages && !_messages->Items.empty())
        cache->LastSeenChatMessageId = _messages->Items.back()->Id;
    cache->NumUnreadMessages = 0;
    UpdateSideButtonNotifications();
}

// The player's taps.

void TeamsController::ShowChatInput(bool shown) {
    _state.TeamChatData->ChatInputViewData->SetShown(shown);
}

void TeamsController::OnChatMessageChanged(const std::string& text) {
    // The draft is kept in the record, where it survives the closing of the input and is there
    // again if sending fails.
    _state.TeamChatData->ChatInputViewData->Text = text;
    _state.TeamChatData->ChatInputViewData->Dirtied.Invoke();
}

void TeamsController::OnSendMessagePressed(const std::shared_ptr<ChatInputViewData>& input) {
    // Only a completely empty text is refused; one made of spaces goes through.
    if (!input || input->Text.empty()) {
        _alertService->ChatMessageTooShortError();
        return;
    }
    ShowChatInput(false);
    SendChatMessage(input->Text);
}

void TeamsController::SendChatMessage(const std::string& text, std::function<void(bool)> callback) {
    // That a line was sent, and not what it says: the player's words stay out of telemetry and its log.
    _events->Enqueue("teams_chat_message_sent");
    // Each line sent gets its own negative id, by which the answer below can find it in the list
    // again.
    const int64_t localId = --_placeholderMessageCounter;
    AddChatMessage(
        {.Id = localId, .Time = _clock->UtcNow().ToUnixTimestamp(), .UserId = MyChatUserId(), .Message = text}, true);
    // A rebuild may have replaced the placeholder before the answer comes; then no entry matches
    // and just the input is updated.
    _teamsService->SendChatMessage(text, [this, localId, callback](bool success, int64_t) {
        if (_messages)
            for (const Entry& entry : _messages->Items)
                if (entry->Id == localId)
                    entry->Loader->SetShown(false);
        const auto& input = _state.TeamChatData->ChatInputViewData;
        if (success) {
            // The draft is cleared only once the hub has taken the line. After a failure the input
            // opens again with the text still in it.
            input->Text.clear();
            _state.TeamChatData->ResetFocus = true;
            _state.TeamChatData->UpdateState.Invoke();
            _state.TeamChatData->ResetFocus = false;
        } else {
            input->Disabled = false;
        }
        input->Dirtied.Invoke();
        if (callback)
            callback(success);
    });
}

void TeamsController::OnRequestEnergyPressed() {
    if (_requestingEnergy)
        return;
    _requestingEnergy = true;
    _state.TeamChatData->RequestingEnergyLoader->SetShown(true);
    // Shared by success, failure and a request that was never sent. Running it twice does no harm,
    // as it just sets the same values again.
    const auto release = [this] {
        _requestingEnergy = false;
        _state.TeamChatData->RequestingEnergyLoader->SetShown(false);
    };
    const bool sent = _teamsService->RequestEnergy(
        [this, release] {
            release();
            if (_messages)
                ScrollChatTo(static_cast<int>(_messages->Items.size()) - 1);
        },
        // A plea that never reached the hub leaves the button free for another try.
        release);
    if (!sent)
        release();
}

void TeamsController::OnDonatePressed(const Entry& entry) {
    if (!entry)
        return;
    // Takes the alert as a member function pointer, so each refusal names its own, or null for
    // none. In every case the entry loses its donate button, which should not have been offered.
    const auto refuse = [&](void (AlertService::*alert)()) {
        if (alert)
            (*_alertService.*alert)();
        entry->CanDonate = false;
        entry->Dirtied.Invoke();
    };
    if (entry->Type != ChatEntryType::Request)
        return refuse(nullptr);
    if (entry->MyMessage)
        return refuse(&AlertService::CantDonateEnergyToMyself);
    if (entry->Full)
        return refuse(&AlertService::EnergyDonationAlreadyFull);
    // The loader goes up before the call and comes down again if `DonateEnergy` returns false; the
    // `Dirtied` at the end draws whichever state results.
    entry->DonateLoader->Disabled = false;
    // A rebuild can drop the entry while the donation is under way. The weak pointer lets it go,
    // and the answer then does nothing.
    const std::weak_ptr<ChatEntryViewData> weak = entry;
    if (!_teamsService->DonateEnergy(entry->Id, [weak](bool success) {
            const auto donated = weak.lock();
            if (!donated)
                return;
            // After a failure the player may still donate, so the button stays for another try.
            if (success)
                donated->CanDonate = false;
            donated->Dirtied.Invoke();
            donated->DonateLoader->SetShown(false);
        }))
        entry->DonateLoader->Disabled = true;
    entry->DonateLoader->Dirtied.Invoke();
}

void TeamsController::OnChatEntryPressed(const Entry& entry) {
    // The player's own lines open nothing, nor do lines whose author is unknown.
    if (entry && entry->User && !entry->MyMessage)
        _orchestrator->Open<UserInfoController>(UserDataOfAStranger{entry->User});
}

void TeamsController::ScrollChatTo(int index) {
    TeamChatViewData& chat = *_state.TeamChatData;
    // The move is requested for the length of `UpdateState` only; left on, it would make a later
    // update scroll the chat again.
    chat.MoveToMode = true;
    chat.MoveTo = index;
    chat.UpdateState.Invoke();
    chat.MoveToMode = false;
}

// Each frame on the chat tab.

void TeamsController::OnUpdateChat() {
    if (!_messages)
        return;
    const DateTime now = _clock->UtcNow();
    // The ages are rewritten only when more than a minute has passed since the last time, as doing
    // so redraws almost every entry.
    if ((now - _lastTimeUpdatedMessageTime).TotalMinutes() > 1) {
        _lastTimeUpdatedMessageTime = now;
        RefreshAgeTexts();
    }
    // `UpdateDonationShortcuts` uses `Window` without a test, so it must not be reached without
    // one. It also relies on the visibility flags that this call brings up to date.
    if (!Window || !static_cast<TeamsWindow&>(*Window).UpdateVisibilityInViewport())
        return;
    UpdateDonationShortcuts();
}

void TeamsController::RefreshAgeTexts() {
    for (const Entry& entry : _messages->Items) {
        // Status lines show no age, so they need no redraw.
        if (entry->Type == ChatEntryType::UserStatus)
            continue;
        entry->TimeAgo = _teamsService->GetReadableTime(entry->TimeStamp, true);
        entry->Dirtied.Invoke();
    }
}

void TeamsController::FollowPleas(CollectionChange change) {
    const auto& items = _messages->Items;
    // An append is recognised by a longer list with the same first entry and the same entry at the
    // old last place. If 10 entries grow to 11, places 0 and 9 are compared and just place 10 is
    // read.
    const bool appended = change == CollectionChange::Add && _pleasOf > 0 && items.size() > _pleasOf &&
                          items.front() == _pleasFrom && items[_pleasOf - 1] == _pleasTo;
    // Any other change may have moved the entries, which makes the stored indices wrong, so the
    // list is read again from the start.
    if (!appended) {
        _pleas.clear();
        _pleasOf = 0;
    }
    // The pairs hold the entries themselves, so a plea refilled in place needs no new reading.
    // Going upwards keeps `_pleas` in index order, on which `UpdateDonationShortcuts` depends.
    for (size_t index = _pleasOf; index < items.size(); ++index)
        if (items[index]->Type == ChatEntryType::Request)
            _pleas.emplace_back(static_cast<int>(index), items[index]);
    _pleasOf = items.size();
    _pleasFrom = items.empty() ? nullptr : items.front();
    _pleasTo = items.empty() ? nullptr : items.back();
}

void TeamsController::UpdateDonationShortcuts() {
    const auto& items = _messages->Items;
    _messageIdScrollUp = _messageIdScrollDown = -1;
    // Only entries on the list's views are ever in view, and those in view must lie together, or the shortcuts stay
    // as they are; the pleas above and below them are then counted from their own index.
    const auto [from, to] = static_cast<TeamsWindow&>(*Window).ChatEntriesOnViews();
    int first = -1;
    int last = -1;
    // The range from the views is cut to the list, since it can begin below 0 or reach past the
    // end.
    for (int index = std::max(from, 0); index < std::min(to, static_cast<int>(items.size())); ++index) {
        if (!items[index]->IsVisibleInViewport)
            continue;
        if (last != -1 && last != index - 1)
            return;
        first = first == -1 ? index : first;
        last = index;
    }
    int above = 0;
    int below = 0;
    // As the pleas come in index order, the last one above the view and the first one below it are
    // the nearest. With 4 to 6 in view and helpable pleas at 1, 3, 8 and 9, both counts are 2 and
    // the shortcuts lead to 3 and 8.
    for (const auto& [index, plea] : _pleas) {
        if (!plea->CanDonate)
            continue;
        // With nothing in view, every helpable plea counts as above.
        if (first == -1 || index < first) {
            ++above;
            _messageIdScrollUp = index;
        } else if (index > last) {
            ++below;
            if (_messageIdScrollDown == -1)
                _messageIdScrollDown = index;
        }
    }
    ChatScrollButtonViewData& scroll = *_state.TeamChatData->ScrollButtonData;
    // The size test comes first, which also keeps `back()` from being called on an empty list.
    scroll.ScrollDownButtonData.Disabled = items.size() < 2 || items.back()->IsVisibleInViewport;
    scroll.ScrollDonationsTopButton.Disabled = above == 0;
    scroll.ScrollDonationsBottomButton.Disabled = below == 0;
    scroll.ScrollDonationsTopText = Format("{}", above);
    scroll.ScrollDonationsBottomText = Format("{}", below);
    scroll.Dirtied.Invoke();
}

// The header and the plea button.

void TeamsController::UpdateChatTabState() {
    const auto team = _teamsService->GetMyTeamCache();
    if (!team || !team->Members)
        return;
    TeamChatViewData& chat = *_state.TeamChatData;
    chat.HeaderViewData.TeamName = team->Name;
    chat.HeaderViewData.OnlineCount = OnlineCountText();
    chat.HeaderViewData.TeamBadgeViewData = {.BadgeId = team->BadgeId};
    chat.RequestEnergyButtonData->Dirtied.Invoke();
    chat.ChatEmptyViewData->SetShown(!_messages || _messages->Items.empty());
    // The direct message button is hidden during the bingo event, but its unread count is filled
    // in all the same.
    chat.DirectMessageData.Disabled = _eventService->IsEventActive(TlEventType::Bingo);
    chat.DirectMessageData.Notifications = _directMessages->UnreadMessageCount;
    chat.Dirtied.Invoke();
    // The minute-by-minute refresh runs while the chat is in front, so the ages can be out of date
    // when the tab is set up again.
    if (_messages)
        RefreshAgeTexts();
}

std::string TeamsController::OnlineCountText() const {
    const auto team = _teamsService->GetMyTeamCache();
    // Both numbers are held between 0 and 50, so 53 online reads as 50. Without a team the total
    // is 0.
    const int online = std::clamp(_teamsService->GetOnlineMemberCount(), 0, 50);
    const int total = team ? std::clamp(team->TotalMembers, 0, 50) : 0;
    return Format("{} {}/{}", Localize(OnlineKey), online, total);
}

void TeamsController::UpdateChatOnlineCount() {
    // Without a team the header keeps its last text, and nothing is redrawn.
    if (!_teamsService->GetMyTeamCache())
        return;
    _state.TeamChatData->HeaderViewData.OnlineCount = OnlineCountText();
    _state.TeamChatData->Dirtied.Invoke();
}

void TeamsController::UpdateChatRequestEnergyData() {
    TeamChatRequestEnergyViewData& button = *_state.TeamChatData->RequestEnergyButtonData;
    button.TimeLeft = _teamsService->GetNextRequestEnergyTime();
    button.BoardGameGroup = _manifest->InGroup(ConfigManifestService::BOARD_GAME);
    button.Dirtied.Invoke();
}
