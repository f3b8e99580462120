#include "tests/support/DataFixture.h"

#include "app/PlatformInstaller.h"
#include "app/RepositoryInstaller.h"
#include "app/VerifierInstaller.h"
#include "core/time/ServerTime.h"
#include "data/ProfileDataService.h"
#include "data/currency/Currencies.h"
#include "data/pipelines/ISaveLoadPipeline.h"
#include "data/saving/PlayerDataSaveService.h"
#include "data/verification/DataVerifier.h"

void DataFixture::InstallData() {
    PlatformInstaller::InstallBindings(Services());
    RepositoryInstaller::InstallBindings(Services());
    VerifierInstaller::InstallBindings(Services());
    Services().BindInstance(std::make_shared<Currencies::Settings>());
    Services().Bind<Library>();
    Services().Bind<ProfileDataService>();
    Services().Bind<PlayerDataSaveService>();
    Services().Bind<ServerTime>();

    Get<ServerTime>().Update(Device().Clock().UtcNow());
    for (const auto& pipeline : Services().ResolveAll<ISaveLoadPipeline>())
        pipeline->Load();
}

std::shared_ptr<ProfileData> DataFixture::LoadProfile(std::string_view json) {
    auto profile = PlayerDataSaveService::GetSaveObjectFromText(json).ProfileData;
    Get<Box<ProfileData>>().SetValue(profile);
    Get<DataVerifier>().DataLoaded(LoadingType::Cache);
    return profile;
}

void DataFixture::PassTime(TimeSpan span) {
    Device().Clock().Advance(span);
    Get<ServerTime>().Tick();
}
