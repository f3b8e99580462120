#include "app/GameScenes.h"
#include "engine/animation/Animations.h"
#include "engine/assets/BundleTemplates.h"
#include "engine/base/Format.h"
#include "engine/di/Container.h"
#include "engine/system/Resources.h"
#include "engine/widgets/Button.h"
#include "tests/support/GameTest.h"
#include "ui/audio/AudioController.h"

#include <gmock/gmock.h>

namespace {

/// Makes templates inside the running game, so that windows find their controllers. They stay inactive.
class EveryTemplateTest : public GameTest {
protected:
    /// What is wrong with the template; empty if nothing is.
    std::string FaultOf(const std::function<Template()>& load) {
        try {
            const Template source = load();
            CheckSounds(Templates::Instantiate(source, Root(), {.Active = false}));
            NoteFiles(*source);
            return {};
        } catch (const std::exception& error) {
            return error.what();
        }
    }

    void CheckSounds(const SceneObject& root) {
        for (const Button* button : root.GetComponentsInChildren<Button>())
            if (!button->Sound.empty() && !Get<AudioController>().HasSound(button->Sound))
                button->Object().Source()->Fail(Format("there is no sound \"{}\"", button->Sound));
    }

    void NoteFiles(const Markup& element) {
        ProvenFiles.insert(element.Where.File.String());
        for (const Markup& child : element.Children)
            NoteFiles(child);
    }

    /// The files that went into a template without a fault.
    /// The pooled list cannot stand without a view of some row type, and has its own tests.
    std::set<std::string> ProvenFiles{"kit/PooledList.xml"};
};

TEST_F(EveryTemplateTest, TheShippedTemplatesFindAllThatTheyName) {
    Get<Animations>().ReadAll();
    // Starting the game has made this one, and a second would take over its controllers.
    const std::string mainScene = GameScenes::Main;
    CheckSounds(Root());
    NoteFiles(*Get<Templates>().Load(mainScene));

    std::map<std::string, std::string> faults;
    for (const std::string& file : Get<Resources>().List({}, ".xml"))
        if (const std::string path = file.substr(0, file.rfind('.')); !path.ends_with(".anim") && path != mainScene)
            faults[file] = FaultOf([&] { return Get<Templates>().Load(path); });

    ASSERT_TRUE(faults.contains("Blueprints/Windows/ErrorPopup.xml"));
    // A piece may need parts from whoever uses it, and is then judged there.
    for (const auto& [file, fault] : faults)
        EXPECT_TRUE(fault.empty() || ProvenFiles.contains(file)) << file << ": " << fault;
}

TEST_F(EveryTemplateTest, SoDoThoseInBundles) {
    for (const char* folder : {"streaming/content", "remote/content"}) {
        for (const std::string& file : Get<Resources>().List(folder)) {
            const BundlePtr bundle = Bundle::Open(Get<Resources>().Load(file));
            const std::string name = std::filesystem::path(file).stem();
            for (const BundleAsset& asset : bundle->All(AssetKind::Template))
                EXPECT_EQ(FaultOf([&] { return Get<BundleTemplates>().Load(name, bundle, asset.Name); }), "");
        }
    }
}

TEST_F(EveryTemplateTest, WhateverIsMissingIsNamedWithItsFileAndLine) {
    const std::pair<const char*, const char*> cases[] = {
        {R"(<Object view="MaintenanceRequiredView"/>)", "Time"},
        {R"(<Image sprite="nowhere"/>)", "nowhere"},
        {R"(<Object with="AnimationPlayer" play="Nowhere"/>)", "Nowhere"},
        {R"(<Object with="Button" sound="Nowhere"/>)", "Nowhere"},
        {R"(<Object><Add type="Animator"><State name="A"><Sound name="Nowhere"/></State></Add></Object>)", "Nowhere"},
        {R"(<Label text="Nowhere"/>)", "Nowhere"},
        {R"(<EventCustomReward icons="Coins:nowhere"/>)", "nowhere"},
        {R"(<EventCustomReward icons="Nowhere:coin"/>)", "Nowhere:coin"},
    };
    for (const auto& [xml, missing] : cases)
        EXPECT_THAT(FaultOf([&] { return Get<Templates>().Parse(xml, "broken.xml"); }),
                    testing::AllOf(testing::HasSubstr("broken.xml:1"), testing::HasSubstr(missing)));
}

} // namespace
