#include "shell/popups/PopupOrchestrator.h"
#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "engine/ui/Image.h"
#include "tests/support/GameTest.h"
#include "ui/windows/ScreenSignals.h"
#include "ui/windows/UiOrchestrator.h"
#include "ui/windows/WiredController.h"

namespace {

using enum UiBlueprintType;

/// An empty popup of any kind, so that the queue is tested apart from what the real windows need.
struct BlankController : WiredController<> {
    explicit BlankController(UiBlueprintType type) : Type(type) {}
    UiBlueprintType BlueprintType() const override { return Type; }
    UiBlueprintType Type;
};

struct BlankWindow : AWiredWindow {
    using AWiredWindow::Bind;
};

REGISTER_COMPONENT(BlankWindow);

class PopupOrchestratorTest : public GameTest {
protected:
    PopupOrchestratorTest() { Queue().ClearAll(); }

    PopupOrchestrator& Queue() { return Get<PopupOrchestrator>(); }
    float Dimming() { return Find<Image>("PopupBackground/Dimmer").Alpha(); }

    void Request(std::initializer_list<UiBlueprintType> types) {
        for (const UiBlueprintType type : types) {
            auto& controller = Controllers[type];
            if (!controller) {
                controller = Services().Create<BlankController>(type);
                Build(R"(<Popup window="BlankWindow" active="false"/>)")
                    .RequireComponent<BlankWindow>()
                    .Bind(*controller);
            }
            Queue().AddPopup({controller.get()});
        }
        Seconds(0.3f);
    }

    void TapBeside() {
        Tap(Vec2{540, 300});
        Seconds(0.4f);
    }

    void Escape() {
        PressKey(Key::Escape);
        Seconds(0.4f);
    }

    std::map<UiBlueprintType, std::shared_ptr<BlankController>> Controllers;
};

TEST_F(PopupOrchestratorTest, PopupsComeOneAtATimeByPriorityOverTheDimmer) {
    EXPECT_EQ(Dimming(), 0);
    Request({RateUs, Tasks, MegaReward, BuildingEventLocation, Tasks, Tournament, BuildingEventMap, InviteFriends});
    EXPECT_GT(Dimming(), 0.5f);

    for (const auto expected :
         {RateUs, BuildingEventMap, BuildingEventLocation, Tournament, InviteFriends, MegaReward, Tasks}) {
        for (const auto& [type, controller] : Controllers)
            EXPECT_EQ(controller->IsOpen(), type == expected) << ToString(type) << " during " << ToString(expected);
        Queue().CloseCurrent(false);
        EXPECT_FALSE(Queue().HasPopup());
        Seconds(0.4f);
    }
    EXPECT_TRUE(Queue().IsClear());
    EXPECT_EQ(Dimming(), 0);
    EXPECT_FALSE(Find<Image>("PopupBackground/Dimmer").IsRaycastTarget());
}

TEST_F(PopupOrchestratorTest, ASubPopupGoesOnTopAndIsClosedFirst) {
    Request({TeamInfo, UserInfo, Achievements});
    EXPECT_EQ(Queue().CurrentSubPopup(), UserInfo);
    TapBeside();
    EXPECT_FALSE(Queue().HasSubPopup());
    EXPECT_EQ(Queue().CurrentPopup(), TeamInfo);
    TapBeside();
    EXPECT_EQ(Queue().CurrentPopup(), Achievements);
}

TEST_F(PopupOrchestratorTest, SomeKindsResistTheDimmerTheBackKeyOrClearing) {
    Request({SpecialOffer, MegaReward, Tasks});
    TapBeside();
    EXPECT_EQ(Queue().CurrentPopup(), SpecialOffer);
    Escape();
    Escape();
    EXPECT_EQ(Queue().CurrentPopup(), MegaReward);

    Queue().ClearAll();
    Request({AttackTarget});
    Queue().ClearAll();
    EXPECT_EQ(Queue().CurrentPopup(), AttackTarget);
    EXPECT_FALSE(Queue().HasNextPopup());
}

TEST_F(PopupOrchestratorTest, ACoveredSubPopupComesBackWhenTheOneOverItCloses) {
    Request({PopupShop, PurchaseSuccess});
    Escape();
    EXPECT_EQ(Queue().CurrentSubPopup(), PopupShop);
    Request({RateUs});
    EXPECT_FALSE(Queue().HasPopup());
    Escape();
    EXPECT_FALSE(Controllers[PopupShop]->IsOpen());
    EXPECT_EQ(Queue().CurrentPopup(), RateUs);
    Queue().CloseCurrent(false);
    Seconds(0.4f);

    // A popup asked for as the one above closes opens over the covered one, which returns after it.
    Request({Settings, FAQ});
    Queue().Close(*Controllers[FAQ], true);
    Request({MenuWindow});
    EXPECT_EQ(Queue().CurrentPopup(), MenuWindow);
    EXPECT_FALSE(Queue().HasSubPopup());
    EXPECT_TRUE(Controllers[Settings]->IsOpen());
    Escape();
    EXPECT_EQ(Queue().CurrentSubPopup(), Settings);
    Escape();
    EXPECT_TRUE(Queue().IsClear());

    // Whatever is covered closes with the rest, or by itself without taking the slot from the one above it.
    Request({PopupShop, PurchaseSuccess});
    Queue().Close(*Controllers[PopupShop], false);
    EXPECT_EQ(Queue().CurrentSubPopup(), PurchaseSuccess);
    Request({PopupShop, Settings});
    Queue().ClearAll();
    Seconds(0.4f);
    for (const auto type : {PopupShop, PurchaseSuccess, Settings})
        EXPECT_FALSE(Controllers[type]->IsOpen()) << ToString(type);
    EXPECT_TRUE(Queue().IsClear());

    // A popup that was waiting opens over the covered shop, which is back in front once that popup has closed, even
    // when the popup had been under it before and was closed and asked for again meanwhile.
    Request({RateUs, PopupShop, PurchaseSuccess});
    Queue().Close(*Controllers[RateUs], false);
    Seconds(0.4f);
    Request({RateUs});
    Escape();
    EXPECT_EQ(Queue().CurrentPopup(), RateUs);
    EXPECT_TRUE(Controllers[PopupShop]->IsOpen());
    Request({Gifts});
    Escape();
    EXPECT_FALSE(Queue().HasSubPopup()) << "the shop is under the popup that opened again";
    Queue().CloseCurrent(false);
    Seconds(0.4f);
    EXPECT_EQ(Queue().CurrentSubPopup(), PopupShop);
    Escape();
    EXPECT_TRUE(Queue().IsClear());
}

TEST_F(PopupOrchestratorTest, ACoveredSubPopupIsAnnouncedWhenItComesBackAndKeepsTheDimmer) {
    std::vector<UiBlueprintType> fronts;
    Get<SignalBus>().Subscribe<ScreenChangedSignal>(this, [&](const ScreenChangedSignal& screen) {
        if (!screen.OnClose)
            fronts.push_back(screen.Type);
    });
    Request({PopupShop, PurchaseSuccess});
    fronts.clear();
    Escape();
    EXPECT_EQ(Queue().CurrentSubPopup(), PopupShop);
    EXPECT_EQ(fronts, std::vector{PopupShop});
    Escape();

    // The menu over covered settings goes away without the queue, and the settings are in front under the dimmer.
    Request({Settings, FAQ});
    Queue().Close(*Controllers[FAQ], true);
    Request({MenuWindow});
    EXPECT_GT(Dimming(), 0.5f);
    fronts.clear();
    Controllers[MenuWindow]->Close();
    Queue().ClearPopup(MenuWindow);
    Seconds(0.4f);
    EXPECT_EQ(Queue().CurrentSubPopup(), Settings);
    EXPECT_EQ(fronts, std::vector{Settings});
    EXPECT_GT(Dimming(), 0.5f) << "the settings are still up";
    Escape();
    EXPECT_TRUE(Queue().IsClear());
    EXPECT_EQ(Dimming(), 0);
}

TEST_F(PopupOrchestratorTest, ASubPopupAloneLeavesTheDimmerOff) {
    Request({Gifts});
    EXPECT_EQ(Queue().CurrentSubPopup(), Gifts);
    EXPECT_EQ(Dimming(), 0);
}

TEST_F(PopupOrchestratorTest, APopupThatGoesWithoutTheDimmerHasNoneOverACoveredSubPopupEither) {
    Request({Settings, FAQ});
    Queue().Close(*Controllers[FAQ], true);
    Request({NewbieOffer});
    EXPECT_GT(Dimming(), 0.5f);
    // The next popup in the queue is of a kind drawn without the dimmer, though the settings wait beneath.
    Request({TieredOffer});
    Queue().CloseCurrent(false);
    Seconds(1);
    EXPECT_EQ(Queue().CurrentPopup(), TieredOffer);
    EXPECT_EQ(Dimming(), 0);
}

} // namespace
