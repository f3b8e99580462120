/*
 * Checks the installed tables against the shipped resources, and the local settings across a
 * restart. Saving is done by hand through the pipelines, so what the second half reads back has
 * been through storage.
 */
#include "app/RepositoryInstaller.h"

#include "data/LocalCache.h"
#include "data/RepositoryBinder.h"
#include "data/pipelines/SaveLoadPipeline.h"
#include "data/pipelines/SingleSaveLoadPipeline.h"
#include "engine/system/Resources.h"
#include "tests/support/DataFixture.h"

using RepositoryInstallerTest = DataFixture;

TEST_F(RepositoryInstallerTest, EveryTableThatIsBoundShips) {
    for (const auto& pipeline : Services().ResolveAll<ISaveLoadPipeline>()) {
        // These kinds of pipeline need no shipped file; for the others, the text of the pipeline
        // is the resource path that must exist.
        const bool isCache =
            dynamic_cast<SingleSaveLoadPipeline*>(pipeline.get()) || dynamic_cast<ICachingPipeline*>(pipeline.get());
        EXPECT_TRUE(isCache || Get<Resources>().Exists(pipeline->ToString())) << pipeline->ToString();
    }
    EXPECT_EQ(RepositoryInstaller::GetAssetManifestPath(RepositoryBinder(Services()), "icons.csv"),
              KilnPath::Resources("sprite_manifest/android/icons"));
}

TEST_F(RepositoryInstallerTest, LocalSettingsStartSwitchedOnAndSurviveARestart) {
    const auto settings = Data().Get<LocalCache>();
    EXPECT_TRUE(settings->Music && settings->Sfx && settings->Vibration);
    settings->Music = false;
    settings->AppsFlyerTelemetryHistory->Friends = 2;
    settings->StoreProductHistory.Products = {{.ProductID = "coins01", .price = 1.99}};
    // The product history is stored as a string inside the settings' JSON, so its price checks
    // that this nested form can be read back.
    EXPECT_TRUE(ToJson(*settings)["StoreProductHistory"].IsString());
    // Without this save, the reboot would have no changed settings to load.
    for (const auto& pipeline : Services().ResolveAll<ISaveLoadPipeline>())
        pipeline->Save();

    Reboot();
    InstallData();
    const auto loaded = Data().Get<LocalCache>();
    EXPECT_TRUE(!loaded->Music && loaded->Sfx);
    EXPECT_EQ(loaded->AppsFlyerTelemetryHistory->Friends, 2);
    EXPECT_EQ(loaded->StoreProductHistory.Products.at(0).price, 1.99);
}
