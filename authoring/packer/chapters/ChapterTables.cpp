/*
 * Turns the cast and the chapters into the game's CSV and JSON tables and a list of texts. One
 * Tables object gathers finished rows in memory, the cast first and then chapter by chapter, and
 * hands them to the workspace only in WriteTo. Building a row also files the texts it mentions, so
 * the row carries a key and the text list carries the words. Each dialog is walked with a Stage of
 * its own, which turns its speakers into positions and animations.
 */
#include "authoring/packer/chapters/ChapterSource.h"

#include <algorithm>
#include <array>
#include <set>

#include <fmt/ranges.h>

namespace packer::chapters {
namespace {

using Strings = std::vector<std::string>;

std::string Joined(const Strings& items, std::string_view separator) {
    return fmt::format("{}", fmt::join(items, separator));
}

// The items must already be finished JSON values. An empty list gives "[]".
std::string JsonArray(const Strings& items) {
    return "[" + Joined(items, ",\n") + "]";
}

/// Who stands where, line by line: the heroine on the left, and whoever else spoke last on the right.
class Stage {
public:
    // Call it once for each line, in the order of the dialog, since each call moves the stage on.
    // If the heroine speaks and then speaker 2, the first call gives Id 1 with Appear; the second
    // gives Id 1 with NoTalk and Id 3 with Appear. A further line by speaker 2 gives Talk.
    std::string CharactersFor(const Line& line) {
        enum Animation { Appear = 1, Talk, NoTalk };
        const int speakersSide = line.Speaker == 0 ? 0 : 1;
        // This has to be known before the side is overwritten below. A new pose of the same
        // speaker is no entrance.
        const bool enters = !_sides[speakersSide] || _sides[speakersSide]->Speaker != line.Speaker;
        _sides[speakersSide] = line;

        Strings characters;
        for (const int side : {0, 1}) {
            const bool speaks = side == speakersSide;
            if (_sides[side])
                characters.push_back(
                    Format(R"({{"Id": {}, "PoseId": {}, "Position": {}, "Speaking": {}, "Animation": {}}})",
                           _sides[side]->Speaker + 1, _sides[side]->Pose, side, speaks,
                           int(speaks ? (enters ? Appear : Talk) : NoTalk)));
        }
        return JsonArray(characters);
    }

private:
    std::array<std::optional<Line>, 2> _sides;
};

class Tables {
public:
    void AddCast(const Cast& cast) {
        // Numbers start at 1 to agree with the Speaker + 1 that Stage writes; poses keep their
        // index from 0.
        for (int number = 1; const Person& person : cast) {
            _people.push_back(Format("{0};{1};{2};{2};{3}", number, person.Id, person.Name, person.Colour));
            _icons.push_back(Format(R"({{"CharacterId": {}, "Sprite": "{}_icon"}})", number, person.Id));
            for (size_t pose = 0; pose < person.Poses.size(); ++pose)
                _poses.push_back(Format(R"({{"Pose": {{"CharacterId": {0}, "PoseId": {1}}}, "Sprite": "{2}_{1}"}})",
                                        number, pose, person.Id));
            ++number;
        }
    }

    void AddChapter(const Chapter& chapter, const Person& heroine) {
        const int number = chapter.Number;
        // The text is filed once, and its key serves both the chapter's row and its two location
        // rows.
        const std::string name = Text(chapter.Own("Name"), chapter.Name);
        std::string row = Format("{};{};{};{};{};true", number, name, Text(chapter.Own("About"), chapter.About),
                                 chapter.Own("promo"), chapter.Own("logo"));
        // WriteTo builds the header from the same map, so values and columns keep the same order.
        // A currency that the chapter doesn't pay gets 0.
        for (const auto& [currency, column] : PrizeColumns)
            row += Format(";{}", chapter.Prize.contains(currency) ? chapter.Prize.at(currency) : 0);
        _chapters.push_back(row);
        // The 1 is the number that AddCast gives to the first person of the cast.
        _characters.push_back(Format("{};1;{};cast_heroine", number, heroine.Name));
        for (const Location location : {Location::Room, Location::Figure})
            _locations.push_back(Format("{0};{1};{2};{1}", number, int(location), name));

        for (const Task& task : chapter.Tasks)
            AddTask(chapter, task);
        for (const auto& [tasks, reward] : chapter.Bonuses)
            AddBonus(number, tasks, reward);
        // Without a task, the address gets Target 0 and an empty Task.
        AddStory(number, nullptr, Trigger::ChapterStart, chapter.Start, chapter.Own("Start"));
        AddStory(number, nullptr, Trigger::ChapterEnd, chapter.End, chapter.Own("End"));
        for (const auto& [key, dialog] : chapter.Stories) {
            // Custom stories of all chapters share one file and are told apart by key alone, so a
            // key may occur only once across chapters. Their text keys carry the chapter's prefix
            // as well.
            if (!_storyKeys.insert(key).second)
                Fail("two chapters have the story \"{}\"", key);
            _customStories.push_back(
                Format(R"({{"Key": "{}", "StorySequence": {}}})", key, SequenceOf(dialog, chapter.Own(key))));
        }
    }

    void WriteTo(Workspace& workspace) const {
        const auto csv = [&](const char* name, const std::string& header, const Strings& rows) {
            workspace.Add(File(Format("AltBuilding/{}.csv", name), header + "\n" + Joined(rows, "\n") + "\n"));
        };
        // These six columns match the fixed start of the row in AddChapter; a change to one needs
        // the same change to the other.
        std::string chapterHeader = "ChapterId;Name;Description;PromoImage;Icon;Available";
        for (const auto& [currency, column] : PrizeColumns)
            chapterHeader += ";" + column;
        csv("Chapters", chapterHeader, _chapters);
        csv("Tasks", "Chapter;Task;Name;Type", _locations);
        // The sixteen columns follow the order of the format string in AddTask.
        csv("Subtasks",
            "Chapter;Task;Subtask;Name;Order;ReqSubTask;Type;CostToken;RewardFame;OptionStart;OptionEnd;"
            "Slot;DecorBase;Button;ShopIconBase;Icon",
            _tasks);
        csv("ChapterCharacters", "Chapter;Character;Name;Icon", _characters);
        csv("StoryCharacterData", "CharId;Prefix;Name;Tag;NameColor", _people);

        workspace.Add(File("AltBuilding/AltTaskBonusRewards.json", JsonArray(_bonuses)));
        workspace.Add(File("AltBuilding/Story.json", JsonArray(_stories)));
        workspace.Add(File("AltBuilding/CustomStory.json", JsonArray(_customStories)));
        workspace.Add(File("AltBuilding/StoryCharacterSettings.json",
                           Format(R"({{"Poses": {}, "Icons": {}}})", JsonArray(_poses), JsonArray(_icons))));
        workspace.Add(File("DecorZoomIn.json", JsonArray(_zooms)));
        workspace.Add(File("texts/of-the-chapters.txt", Joined(_texts, "\n")));
    }

private:
    /// Files the text, and returns its key.
    std::string Text(const std::string& key, const std::string& text) {
        _texts.push_back(Format("{} = {}", key, text));
        return key;
    }

    void AddTask(const Chapter& chapter, const Task& task) {
        const std::string name = chapter.Own(task.Id);
        const Layer& main = task.Main();
        Strings slots, bases;
        // Both lists go into a single cell each, split by commas, because semicolons divide the
        // columns: "sofa,lamp" and "c3_sofa,c3_lamp".
        for (const Layer& slot : task.Slots) {
            slots.push_back(slot.Id);
            bases.push_back(chapter.Own(slot.Id));
        }
        // The first slot speaks for all in type and options. A Build task with four pieces of art
        // offers options 1 to 3, as 0 is the state before it; a Clean task has 0 for both ends.
        _tasks.push_back(Format("{};{};{};{};{};{};{};1;{};{};{};{};{};{}_button;{};{}_icon", chapter.Number,
                                int(task.Where), task.Id, Text(name + "_Title", task.Title), task.Order, task.Needs,
                                int(main.Type), task.Fame, main.FirstOption(), main.LastOption(), Joined(slots, ","),
                                Joined(bases, ","), task.Id, name, name));
        // Keys count from 1, as the options of a Customize task do: "Decor_c3_sofa_1" is the first
        // name.
        for (size_t index = 0; index < task.Names.size(); ++index)
            Text(Format("Decor_{}_{}", name, index + 1), task.Names[index]);
        if (main.Type == TaskType::Build)
            Text(Format("Decor_{}_1", name), task.Title);
        if (main.Type != TaskType::Clean)
            AddZoom(chapter, task);
        AddStory(chapter.Number, &task, Trigger::Pre, task.Before, name + "_Before");
        AddStory(chapter.Number, &task, Trigger::Post, task.After, name + "_After");
    }

    /// Brings the thing to a little above the middle, clear of the chooser.
    void AddZoom(const Chapter& chapter, const Task& task) {
        constexpr float Lift = 160;
        // The larger side decides, so a long, flat thing isn't cut off by a close look. Tasks on
        // the figure go by the height of their button instead.
        const float size = std::max(task.Main().Place.Width, task.Main().Place.Height);
        const Point button = chapter.ButtonOf(task), middle = RoomCanvas.Centre();
        // The view never leaves the picture, so only a close look lifts a pair of shoes far enough.
        const float figureZoom = button.Y > RoomCanvas.Height * 2 / 3 ? 1.7f : 1.15f;
        // In the room, a thing 500 wide and 300 high has size 500 and gets 1.25. Above 850 the
        // zoom is 1, and no row is written.
        const float zoom = task.Where == Location::Figure ? figureZoom : size <= 400 ? 1.5f : size <= 850 ? 1.25f : 1;
        // X and Y are subtracted in opposite order because y runs down here, while a larger
        // ZoomOffsetY lifts the picture. With the middle at (540, 960), a button at (740, 1160)
        // and zoom 1.25 give -250 and 250 + 160 = 410.
        if (zoom > 1)
            _zooms.push_back(Format(
                R"({{"Chapter": {}, "Task": {}, "Subtask": "{}", "ZoomOffsetX": {}, "ZoomOffsetY": {}, "ZoomOffset": {}}})",
                chapter.Number, int(task.Where), task.Id, (middle.X - button.X) * zoom,
                (button.Y - middle.Y) * zoom + Lift, zoom));
    }

    void AddBonus(int chapter, int tasks, const Reward& reward) {
        Strings items;
        for (const auto& [currency, count] : reward)
            items.push_back(Format(R"({{"Type": "{}", "Count": {}}})", currency, count));
        _bonuses.push_back(
            Format(R"({{"ChapterId": {}, "TaskAmount": {}, "Rewards": {}}})", chapter, tasks, JsonArray(items)));
    }

    void AddStory(int chapter, const Task* task, Trigger trigger, const Dialog& dialog, const std::string& name) {
        // An empty dialog leaves neither a row nor texts.
        if (dialog.empty())
            return;
        // Target 0 can't be mistaken for a location, since those start at 1.
        const std::string address = Format(R"({{"Chapter": {}, "Target": {}, "Task": "{}", "Type": {}}})", chapter,
                                           task ? int(task->Where) : 0, task ? task->Id : "", int(trigger));
        _stories.push_back(
            Format(R"({{"SerializedAddress": {}, "StorySequence": {}}})", address, SequenceOf(dialog, name)));
    }

    std::string SequenceOf(const Dialog& dialog, const std::string& name) {
        // A new stage for each dialog means that its first line shows one character, who appears.
        Stage stage;
        Strings steps;
        // The size is read before the step is added, so text keys run from 1: "c3_sofa_Before_1".
        for (const Line& line : dialog)
            steps.push_back(Format(R"({{"Story": "{}", "Characters": {}}})",
                                   Text(Format("{}_{}", name, steps.size() + 1), line.Text),
                                   stage.CharactersFor(line)));
        return JsonArray(steps);
    }

    // Mind the names: _locations fills Tasks.csv, and _tasks fills Subtasks.csv.
    Strings _chapters, _locations, _tasks, _characters, _bonuses, _zooms;
    Strings _people, _poses, _icons, _stories, _customStories, _texts;
    std::set<std::string> _storyKeys;
};

} // namespace

// The cast must not be empty, as its first person is taken for the heroine.
void WriteTables(const std::vector<Chapter>& chapters, const Cast& cast, Workspace& workspace) {
    Tables tables;
    tables.AddCast(cast);
    for (const Chapter& chapter : chapters)
        tables.AddChapter(chapter, cast.front());
    tables.WriteTo(workspace);
}

} // namespace packer::chapters
