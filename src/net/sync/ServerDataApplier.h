#pragma once

#include "data/repositories/Box.h"
#include "engine/di/Inject.h"

#include <string>
#include <vector>

class ConfigService;
class Container;
class DataVerifier;
class EventQueue;
class ICachingPipeline;
class Json;
class Library;
class PlayerDataSaveService;
class IServerCurrencyEdits;
class SignalBus;
class StartingValues;
struct DeepLink;
struct ProfileData;
struct ProfileDataJson;
struct PuzzleGroupHolder;
struct SmallRefreshData;
struct SpinSequenceIdHolder;

/// What the server's answers do to the profile and the caches. `DataLoader` decides when.
class ServerDataApplier {
public:
    /// Chooses between the device's profile and the server's, and fills in what only the server knows.
    /// False if neither has a profile.
    bool InitializeFull(const ProfileDataJson& response, bool isRefresh);
    void ApplySmall(const SmallRefreshData& response);
    /// The part of a full answer that lies outside the profile.
    void LoadServerState(const ProfileDataJson& response);

    /// Requests the server configuration, once for each full load and only when the user id is known.
    void ApplyConfig(const std::vector<std::string>& abGroups);
    /// The same for the profile's groups, if it has any.
    void ApplyConfig();
    void ForgetConfigRequest() { _fetchedConfig = false; }

    /// Adds `testGroup` when another group's name contains `target`.
    static void ValidateSpecificTestGroups(std::string_view testGroup, std::string_view target,
                                           std::vector<std::string>& abGroups);

private:
    std::shared_ptr<ProfileData> LocalCandidate();
    std::shared_ptr<ProfileData> ChooseProfile(const Json& serverCopy);
    void ApplyDataEdits(const ProfileDataJson& response, ProfileData& profile);
    void LoadCache(ICachingPipeline& cache, const Json& answer);
    void TrySendTelemetryForData(std::string_view backupKey);

    InjectAll<ICachingPipeline> _caches;
    Inject<Box<ProfileData>> _profileData;
    Inject<PlayerDataSaveService> _playerDataSaveService;
    Inject<DataVerifier> _verifier;
    Inject<class IAdsMediation> _adsMediation;
    Inject<IServerCurrencyEdits> _dataEdits;
    Inject<StartingValues> _startingValues;
    Inject<ConfigService> _configService;
    Inject<Library> _library;
    Inject<EventQueue> _eventQueue;
    Inject<SignalBus> _signal;
    Inject<DeepLink> _deepLink;
    Inject<SpinSequenceIdHolder> _spinSequenceHolder;
    Inject<PuzzleGroupHolder> _puzzleGroupHolder;
    Inject<Container> _services;
    bool _fetchedConfig = false;
};
