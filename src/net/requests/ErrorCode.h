/*
 * Gives outcomes of server operations a fixed number and an English text, as compile-time
 * constants. General outcomes sit in `ErrorCode` itself, with numbers from 0 to 13. Those of one
 * area sit in a nested struct, where the number without its last two digits gives the area: 1709 /
 * 100 is 17, the block of `Teams`. An outcome with a finished message is an `ErrorCode`, which
 * converts to its number; one whose message needs values is an `ErrorCodeTemplate`, which does
 * not. The order of the header matters, because a constant of type `ErrorCode` can get its value
 * only after that struct is complete.
 */
#pragma once

#include <cstdint>
#include <string_view>

/// An outcome whose message has numbered placeholders, which whoever reports it fills.
struct ErrorCodeTemplate {
    // There is no conversion to a number as in `ErrorCode`, so code that compares or sends such an
    // outcome reads this field by name.
    int64_t Code;
    // Placeholders count from zero and name an argument by its position, so arguments go in the
    // order of the numbers, not in the order in which the sentence shows them. The view owns no
    // text: the literals below live as long as the program, while a text built at run time would
    // have to outlive the view.
    std::string_view MessageTemplate;
};

/// The outcomes of server operations. Players never see the messages, but the text "ErrorCode{0}" of the code.
struct ErrorCode {
    // Once converted, two outcomes with the same number could not be told apart, so a new constant
    // needs one that is free in the whole header, templates included.
    int64_t Code;
    std::string_view Message;

    // Implicit, so that an outcome can stand where a number is expected. Comparing two outcomes
    // therefore compares their numbers and leaves the messages out. `Success` is 1, so in a
    // condition it is as true as an error is: compare with `Success` instead of testing for zero.
    constexpr operator int64_t() const { return Code; }

    // `ErrorCodeTemplate` is already complete, so this value can stand inside the struct. Zero
    // means an unknown error and not success; a `ServerResponseSignal` whose code was not set
    // holds the same number.
    static constexpr ErrorCodeTemplate Unknown{0, "Unknown or internal: {0}"};
    // Only declared here, since a struct cannot hold a constant of its own type with a value
    // before its closing brace. The values follow below the struct, so a new outcome of this type
    // needs both parts.
    static const ErrorCode Success;
    static const ErrorCode Composite;
    static const ErrorCode Obsolete;
    static const ErrorCode DbSaveError;
    static const ErrorCode DbError;
    static const ErrorCode MissingUserId;
    static const ErrorCode MissingMpId2;
    static const ErrorCode MissingFbId;
    // The arguments are the found count, the ID and the expected count, the reverse of the
    // sentence: 3, 77 and 1 give "Expected 1 entities with ID 77, but found 3".
    static constexpr ErrorCodeTemplate WrongEntityCount{9, "Expected {2} entities with ID {1}, but found {0}"};
    static const ErrorCode InvalidBody;
    static constexpr ErrorCodeTemplate NotFound{11, "Could not find item with id {0}"};
    static const ErrorCode CryptographyException;
    static const ErrorCode InvalidParameters;

    // These structs are defined at the end for the same reason: they hold constants of type
    // `ErrorCode`. They only group names; none derives from `ErrorCode`, and none has a field per
    // object.
    struct Profile;
    struct Friends;
    struct Wanted;
    struct ClientConfig;
    struct Teams;
    struct Tournaments;
    struct DevTools;
    struct Cron;
    struct Purchases;
    struct Sessions;
    struct Realtime;
    struct Victims;
    struct Dms;
    struct PictureUpload;
};

// `inline` lets the source files that include this header share one definition, and `constexpr`
// makes the value usable at compile time from here on. The numbers 0, 9 and 11 are absent from
// this run because they belong to the templates inside the struct.
inline constexpr ErrorCode ErrorCode::Success{1, "Success!"};
// Says neither success nor failure by itself: the single outcomes are in the array, and a
// comparison with `Success` does not match it.
inline constexpr ErrorCode ErrorCode::Composite{2, "Multiple results, see Result array"};
inline constexpr ErrorCode ErrorCode::Obsolete{3, "The format, endpoint or something else was obsolete"};
inline constexpr ErrorCode ErrorCode::DbSaveError{4, "Could not save changes to database"};
inline constexpr ErrorCode ErrorCode::DbError{5, "Database error"};
inline constexpr ErrorCode ErrorCode::MissingUserId{6, "Missing UserId"};
inline constexpr ErrorCode ErrorCode::MissingMpId2{7, "Missing MpId2"};
inline constexpr ErrorCode ErrorCode::MissingFbId{8, "Missing FbId"};
// One number for two causes, a body that cannot be parsed and a field that is absent.
// `InvalidParameters` joins the same two for the request's parameters.
inline constexpr ErrorCode ErrorCode::InvalidBody{10, "Could not parse request body or a required field is missing"};
inline constexpr ErrorCode ErrorCode::CryptographyException{12, "Cryptography exception. See logs."};
inline constexpr ErrorCode ErrorCode::InvalidParameters{
    13, "Could not parse request parameters or a required field is missing"};

struct ErrorCode::Profile {
    static constexpr ErrorCode TooManyAccounts{1104, "This device has too many accounts associated already!"};
    static constexpr ErrorCodeTemplate FailedToLoad{1105, "Failed to load profile data for {0}"};
    static constexpr ErrorCode InvalidRequest{1106, "Invalid request."};
    // Unlike the general `DbError`, this one names the request in its text.
    static constexpr ErrorCodeTemplate DatabaseError{1107, "Database error. Request: {0}"};
    static constexpr ErrorCode ProfileNotFound{1108, "Profile not found!"};
};

struct ErrorCode::Friends {
    static constexpr ErrorCode MissingId{1202, "Missing UserId (header) or OtherId (Json body)."};
    static constexpr ErrorCode RelationshipWithSelf{1203, "Can't update relationship with yourself!"};
    static constexpr ErrorCodeTemplate AlreadyInvited{1204, "{0} is already invited"};
    // Here the expected count comes first, unlike in `WrongEntityCount`: 2 and 1 give "Expected 2
    // DB entries, but found 1".
    static constexpr ErrorCodeTemplate IncorrectFriendshipEntryCount{1205, "Expected {0} DB entries, but found {1}"};
    static constexpr ErrorCode RelationshipAlreadyExists{1206, "Relationship already exists"};
    static constexpr ErrorCode NoNameFound{1207, "Uploader name can be neither found in JSON nor queried"};
    static constexpr ErrorCodeTemplate InvalidFriendJson{1208, "Invalid friend json: {0}"};
    static constexpr ErrorCodeTemplate CouldNotFindNotificationTemplate{
        1209, "{0} will not receive a notification - could not find an appropriate message!"};
};

struct ErrorCode::Wanted {
    static constexpr ErrorCode AlreadyWanted{1302, "User already is wanted."};
};

struct ErrorCode::ClientConfig {
    static constexpr ErrorCode InvalidRequestBody{1403, "Request body should be json, and contain AbTestGroups!"};
    static constexpr ErrorCode NoMatchingConfig{1404, "Could not find appropriate config!"};
    static constexpr ErrorCode DeserializationError{1405, "An error happened while deserializing config!"};
};

struct ErrorCode::Teams {
    // The numbers of this block have gaps, such as 1702 and 1713, so a constant's place in the
    // list does not give its number.
    static constexpr ErrorCode NotEnoughTickets{1701, "Team requires more tickets"};
    static constexpr ErrorCode TeamIsFull{1703, "Team is full!"};
    static constexpr ErrorCode NotInATeam{1704, "User is not in a team"};
    static constexpr ErrorCodeTemplate NoTeamWithId{1705, "Could not find team with id {0}"};
    static constexpr ErrorCode MissingRights{1706, "You do not have the rights to perform this action"};
    static constexpr ErrorCode TeamNameLengthError{1707, "Team name has incorrect length"};
    static constexpr ErrorCode DescriptionLengthError{1708, "Description has invalid length"};
    static constexpr ErrorCodeTemplate TeamNameExists{1709, "Team with name {0} already exists!"};
    static constexpr ErrorCode AlreadyMember{1710, "User is already a member of a team"};
    static constexpr ErrorCode NoPleadFound{1711, "No such plead found"};
    static constexpr ErrorCode PleadIdDoesntMatchTeam{1712, "Plead id and team id don't match"};
    static constexpr ErrorCode UserIsBanned{1715, "User is banned"};
    static constexpr ErrorCode MembershipIdDoesntMatchTeamId{1716, "Membership does not match provided team id"};
    static constexpr ErrorCode NotPendingConfirmation{1717, "User is not pending confirmation"};
    static constexpr ErrorCode PleadAlreadyExists{1718, "Plead already exists"};
    static constexpr ErrorCode NotEnoughDonations{1719, "Not enough donations left over"};
    static constexpr ErrorCodeTemplate PleadTooRecent{1720,
                                                      "There was another donation request too recently (id: {0})"};
    static constexpr ErrorCode SearchKeywordTooShort{1721, "Search keyword is too short"};
    static constexpr ErrorCode CreatorAlreadyInTeam{1722, "User already in the created team"};
    static constexpr ErrorCodeTemplate NoTeamsFoundByKeyword{1723, "No team found by keyword {0}!"};
    static constexpr ErrorCode ChatEntryNotFound{1724, "Chat entry no found"};
    static constexpr ErrorCode TeamLeaderBoardEmptyList{1726, "No entries found"};
    static constexpr ErrorCode InvalidMemberRequest{
        1727, "An invalid team member was requested. Possibly an internal exception."};
    static constexpr ErrorCode NoInviteFound{1728, "No such invite found"};
    static constexpr ErrorCode DonatedTooRecently{1729, "You donated to this plead too recently"};
    static constexpr ErrorCode InvalidInviteRequest{1730,
                                                    "An invalid invite was requested. Possibly an internal exception."};
    // The team comes first and the user second: 12 and 345 give "Invite from team 12 to user 345
    // already exists".
    static constexpr ErrorCodeTemplate InviteAlreadyExists{1731, "Invite from team {0} to user {1} already exists"};
    static constexpr ErrorCode LastMemberInTeam{
        1732, "You are the last member in the team. Please use 'delete team' instead."};
    static constexpr ErrorCode AssignAdmin{1733, "Team must have at least 1 admin before owner can leave."};
    static constexpr ErrorCodeTemplate JoinRequestExists{1734, "Join request from {0} to {1} already exists."};
    static constexpr ErrorCode DifferentTeamInvite{1735, "Invite from different team."};
    // One number for an event that is missing, deleted or finished, so the receiver cannot tell
    // which it was. `NoTournamentInfoFound` does the same for tournaments.
    static constexpr ErrorCodeTemplate NoEventInfoFound{
        1737, "No event info exists with id {0} or it is deleted or finished"};
    static constexpr ErrorCodeTemplate NoTournamentInfoFound{
        1739, "No tournament info exists with id {0} or it is deleted or finished"};
    static constexpr ErrorCodeTemplate CouldNotAddPleadNotification{
        1740, "Could not add notification about plead completion for plead {0}"};
};

struct ErrorCode::Tournaments {
    static constexpr ErrorCodeTemplate NoRewardListFound{1801, "No reward list with id {0}"};
    static constexpr ErrorCodeTemplate NoBonusRewardListFound{1802, "No bonus reward list with id {0}"};
    static constexpr ErrorCode NotParticipatingInThisTournament{
        1803, "This tournament does not exist or you are not participating in it"};
};

struct ErrorCode::DevTools {
    static constexpr ErrorCode NoTournamentGroups{1902, "No tournament groups found"};
    // Argument 0 is the value that was provided; the text says that the stored one differs, but
    // does not show it.
    static constexpr ErrorCodeTemplate MpId2Mismatch{1903,
                                                     "Provided MpId2 ({0}) does not match the one in the database!"};
    static constexpr ErrorCode InvalidAudienceFound{1904, "Invalid audience(s) found!"};
};

struct ErrorCode::Cron {
    static constexpr ErrorCodeTemplate CouldNotUploadToDelta{2002, "DELTA SENT ERROR: {0}({1}), \"{2}\""};
    static constexpr ErrorCodeTemplate CouldNotSendToAppLovin{2003, "AppLovin sent error: {0}({1}), \"{2}\""};
    static constexpr ErrorCodeTemplate InvalidAppLovinStatus{2004, "AppLovin status: {0}, AppLovin record: {1}"};
    static constexpr ErrorCode InvalidSnapshotCount{2005, "MaintainedSnapshotCount is invalid"};
    static constexpr ErrorCode MissingDbIdentifier{2006, "DB identifier is not set"};
    static constexpr ErrorCode SnapshotStateInvalid{2007, "Invalid snapshot state"};
    static constexpr ErrorCodeTemplate DbNotFound{2008, "DB instance or cluster '{0}' not found"};
    static constexpr ErrorCodeTemplate DbSnapshotExists{2009, "Snapshot '{0}' already exists!"};
    static constexpr ErrorCodeTemplate DbStateInvalid{2010, "DB instance or cluster '{0}' is in an invalid state!"};
    static constexpr ErrorCodeTemplate DbHasTooManySnapshots{2011,
                                                             "DB instance or cluster '{0}' has too many snapshots!"};
    static constexpr ErrorCode SnapshotNotFound{2012, "Snapshot not found!"};
    // Reports a finished run, even one without failures: 950, 0 and 2 give "Sent 950, failed 0
    // notifications (part 2)!".
    static constexpr ErrorCodeTemplate PushSendingCompleted{2013, "Sent {0}, failed {1} notifications (part {2})!"};
    static constexpr ErrorCode PushAuthKeyNotSet{2014, "Push notification Auth Key is not set!"};
    static constexpr ErrorCodeTemplate TournamentAlreadyPreparing{2015, "Tournament {0} is already preparing"};
    static constexpr ErrorCode BingoMathError{2016, "Bingo math error!"};
    static constexpr ErrorCode InvalidSnapshotConfig{2017, "Internal error. Snapshot config invalid!"};
    static constexpr ErrorCodeTemplate CantMendFriendship{2018, "Can't mend {0}'s and {1}'s friendship!"};
};

struct ErrorCode::Purchases {
    static constexpr ErrorCode MissingProductOrGpa{2102, "Missing product or GPA"};
};

struct ErrorCode::Sessions {
    static constexpr ErrorCode NoUserSessionFound{2202, "No user session with given id"};
    static constexpr ErrorCode SessionNotValid{2203, "Current session is not valid"};
};

struct ErrorCode::Realtime {
    static constexpr ErrorCode NoLoginData{2302, "You are not logged in"};
    static constexpr ErrorCode NoTeamData{2303, "You are not logged in or not in a team"};
    static constexpr ErrorCode NoTournamentId{2304, "You have not joined a tournament yet"};
    static constexpr ErrorCode NoExperienceData{2305, "You have not provided your vip experience or player experience"};
    static constexpr ErrorCode NoAvatarId{2306, "You have not provided your avatar id"};
    static constexpr ErrorCode NoBingoCollections{2307, "You have not provided your bingo collections"};
};

struct ErrorCode::Victims {
    // The arguments are the row, the expected id and the id found there: 4, 17 and 19 give
    // "Expected row 4 to have id 17. Had 19 instead."
    static constexpr ErrorCodeTemplate ScheduleItemMismatch{
        2402, "Internal mismatch. Expected row {0} to have id {1}. Had {2} instead."};
    static constexpr ErrorCode NoVictimScheduled{
        2403, "Placeholder error. No victim scheduled. Client shouldn't receive this error."};
};

struct ErrorCode::Dms {
    static constexpr ErrorCode CantDeleteOthersDms{2502, "Can't delete other's DMs"};
    static constexpr ErrorCode DmEntryNotFound{2503, "DM entry no found"};
};

struct ErrorCode::PictureUpload {
    static constexpr ErrorCode MissingFormData{2602, "Form data missing. Did you attach the file?"};
    static constexpr ErrorCode InvalidFormat{2603, "Picture format invalid."};
    static constexpr ErrorCode InvalidContents{2604, "Picture contents invalid."};
    // The limit is plain text and not an argument, so a different limit needs a different message.
    static constexpr ErrorCode TooLarge{2605, "Picture too large. Maximum is 256x256."};
};
