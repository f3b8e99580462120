#pragma once

#include "engine/di/Inject.h"
#include "game/match/records/CardTypes.h"
#include "game/match/tutorials/LevelTutorialView.h"

class AsyncProcessor;
class IEventDispatcher;
class Library;
class PairtileHolder;
class PairtileViewService;
class SignalBus;
struct CardMoveSignal;
struct SpecialProgressData;

struct LevelTutorialPanels {
    using Panel = std::shared_ptr<LevelTutorialViewData>;

    Panel MatchTutorialData = std::make_shared<LevelTutorialViewData>();
    Panel LimitedSpaceWarningData = std::make_shared<LevelTutorialViewData>();
    Panel BombTutorialData = std::make_shared<LevelTutorialViewData>();
    Panel MagnetTutorialData = std::make_shared<LevelTutorialViewData>();
    Panel HiddenObjectTutorialData = std::make_shared<LevelTutorialViewData>();
    Panel CurtainsTutorialData = std::make_shared<LevelTutorialViewData>();
    Panel FrameTutorialData = std::make_shared<LevelTutorialViewData>();
    Panel CarpetTutorialViewData = std::make_shared<LevelTutorialViewData>();
    Panel BlindsTutorialViewData = std::make_shared<LevelTutorialViewData>();
    Panel BirdTutorialViewData = std::make_shared<LevelTutorialViewData>();
};

/// Decides when the level window shows which hint. Only the warning of a nearly full hand is saved as seen.
class LevelTutorials : public Owner {
public:
    using Panel = LevelTutorialPanels::Panel;

    void BindButtons(IEventDispatcher& window);
    /// Follows the player's moves until `listener` ends.
    void Listen(Owner& listener);
    /// Takes down whatever the last level has left up, and schedules this level's hint.
    void StartLevel();

    const LevelTutorialPanels Panels;

private:
    /// Three steps: collect the marked cards, press the button, pick a card.
    struct SpecialLesson {
        Panel Hint;
        double SecondsToCharge = 0;
        int Step = 0;

        void GoTo(int step) { Hint->Show(Step = step); }
    };

    void ScheduleHint(int level);
    void Begin(SpecialLesson& lesson);
    /// A hint that comes late is not shown once the level is won or another has begun; one that goes, always goes.
    void ShowAfter(double seconds, const Panel& panel, int step);
    bool IsStillPlaying(int play) const;
    /// The item of which the most cards lie free, for the first lesson to picture; 0 without any.
    int MostFreeItem() const;
    void HideFirstHints();
    SpecialLesson* LessonOf(MatchSpecialType type);

    void OnTileCollected();
    void OnTileMerged();
    void OnHiddenObjectCollected();
    void OnSpecialProgress(const SpecialProgressData& progress);
    void OnCardMove(const CardMoveSignal& move);
    void Advance(MatchSpecialType type, int from, int to);

    Inject<AsyncProcessor> _async;
    Inject<Library> _data;
    Inject<PairtileViewService> _viewService;
    Inject<SignalBus> _signal;
    Inject<PairtileHolder> _holder;
    SpecialLesson _magnet{Panels.MagnetTutorialData, 2.5};
    SpecialLesson _bomb{Panels.BombTutorialData, 1.5};
    bool _isActiveHiddenObjectTutorial = false;
    /// Counts the levels started, so that a hint knows whether its own is still on.
    int _play = 0;
    /// The first level tells its goal after the first match, and only then.
    bool _isGoalTold = false;
};
