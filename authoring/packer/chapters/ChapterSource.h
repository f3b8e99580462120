#pragma once

#include "authoring/packer/Workspace.h"

#include <optional>
#include <utility>

/// What resources/chapters/ says, checked and with every default filled in. Its README.md has the format.
namespace packer::chapters {

/// From the top left corner, with y down.
struct Point {
    float X = 0, Y = 0;
};

struct Box {
    float Left = 0, Top = 0, Width = 0, Height = 0;

    Point Centre() const { return {Left + Width / 2, Top + Height / 2}; }
};

constexpr Box RoomCanvas{0, 0, 1080, 1920};
constexpr Box FigureCanvas{0, 0, 600, 1200};

/// The `href` of an SVG image; empty for nothing.
using Art = std::string;

/// These three have the game's numbers.
enum class TaskType { None, Build, Clean, Customize };
enum class Location { Room = 1, Figure };
enum class Trigger { Pre, Post, ChapterStart = 3, ChapterEnd };

struct Layer {
    /// Empty for a fixed layer.
    std::string Id;
    TaskType Type = TaskType::None;
    /// By option. A fixed layer has one.
    std::vector<Art> Options;
    Box Place;
    Point Button;
    bool Shadow = false;
    bool Blink = false;
    /// "head", "arm" or empty.
    std::string Joint;
    /// No art: the figure stands here.
    bool IsModel = false;
    /// The heroine's face, with one option for each of her poses; the story shows the pose that a line asks for.
    bool IsFace = false;

    int FirstOption() const { return Type == TaskType::Build || Type == TaskType::Customize ? 1 : 0; }
    int LastOption() const { return Type == TaskType::Clean ? 0 : int(Options.size()) - 1; }
    int OptionBefore() const { return Type == TaskType::Clean ? 1 : 0; }
};

using Layers = std::vector<Layer>;

struct Person {
    std::string Id;
    std::string Name;
    std::string Colour;
    /// The first has no name.
    std::vector<std::string> Poses;
    /// By pose: busts, but for the heroine, whose portraits are faces for her figure.
    std::vector<Art> Portraits;
};

/// The heroine comes first. A person's number in the game is their index plus one.
using Cast = std::vector<Person>;

/// The part of the figure that a bust shows, 600 x 800 at this scale.
constexpr float BustScale = 1.42f;
constexpr Box BustOfFigure{126 / BustScale, 60 / BustScale, 600 / BustScale, 800 / BustScale};

struct Line {
    int Speaker = 0;
    int Pose = 0;
    std::string Text;
};

using Dialog = std::vector<Line>;

struct Task {
    std::string Id;
    std::string Title;
    Location Where = Location::Room;
    /// Alike in type and options; the first has the button.
    Layers Slots;
    std::vector<std::string> Names;
    std::string Needs;
    /// 1, or one more than that of the task it needs.
    int Order = 1;
    int Fame = 0;
    Art Icon;
    std::vector<Art> Icons;
    Dialog Before, After;

    const Layer& Main() const { return Slots.front(); }
};

/// Counts by currency name.
using Reward = std::map<std::string, int>;

struct Chapter {
    int Number = 0;
    std::string Name;
    std::string About;
    Reward Prize;
    Art Icon, Promo;
    Layers Room, Wardrobe, Figure;
    std::map<std::string, Point> Joints;
    std::vector<Task> Tasks;
    /// By the number of tasks that earns each.
    std::map<int, Reward> Bonuses;
    Dialog Start, End;
    std::map<std::string, Dialog> Stories;

    /// A name that no other chapter has: "c3_sofa".
    std::string Own(const std::string& name) const { return Format("c{}_{}", Number, name); }
    /// Where the task's button is in its location's scene.
    Point ButtonOf(const Task& task) const;
};

/// The figure's canvas, as it stands in a scene's `<Model>`.
Box FigureIn(const Layer& model);

/// The columns of the chapter table, by the currency that each pays.
inline const std::map<std::string, std::string> PrizeColumns = {{"Energy", "RewardEnergy"},
                                                                {"HardCurrency", "RewardGems"},
                                                                {"TeamToken", "RewardTeamTokens"},
                                                                {"Rolls", "RewardRolls"},
                                                                {"Fame", "RewardFame"}};

Cast ReadCast(const File& file, const Workspace& workspace);
Chapter ReadChapter(const File& file, int number, const Cast& cast, const Workspace& workspace);

/// The tables, the stories and their texts.
void WriteTables(const std::vector<Chapter>& chapters, const Cast& cast, Workspace& workspace);
/// The drawings, templates and bundle list, for the later steps.
void WriteBundles(const Chapter& chapter, Workspace& workspace);
/// The heroine's busts show her figure as she starts the first chapter.
void WritePortraits(const Cast& cast, const Chapter& first, Workspace& workspace);

} // namespace packer::chapters
