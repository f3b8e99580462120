/*
 * Reads the XML of the cast and of a chapter into plain structures, and fails with a message for
 * the author at the first mistake. The cast comes first, because a chapter uses the heroine's
 * portraits as the looks of its face, and dialogs refer to people and poses by index. Within a
 * chapter the scenes are read before the tasks, which copy their layers from them, and each task
 * sees the ones read before it. The code that writes the bundles relies on these checks and does
 * not repeat them.
 */
#include "authoring/packer/chapters/ChapterSource.h"

#include "authoring/packer/Definitions.h"
#include "authoring/packer/Xml.h"

#include <algorithm>
#include <set>
#include <sstream>

namespace packer::chapters {
namespace {

using Node = pugi::xml_node;

// Used when neither the task nor its chapter gives `fame`.
constexpr int DefaultFame = 10;

/// The trimmed, non-empty pieces.
std::vector<std::string> Split(const std::string& text, char separator = ' ') {
    std::vector<std::string> pieces;
    // Lists separated by spaces may run over several lines. With other separators a newline stays
    // and is trimmed at the ends of a piece, so " red ,, blue " split by commas gives "red" and
    // "blue".
    std::istringstream stream(separator == ' ' ? Replaced(text, "\n", " ") : text);
    for (std::string piece; std::getline(stream, piece, separator);)
        if (const size_t first = piece.find_first_not_of(" \t\r\n"); first != std::string::npos)
            pieces.push_back(piece.substr(first, piece.find_last_not_of(" \t\r\n") - first + 1));
    return pieces;
}

/// A misspelt attribute or element would otherwise go unnoticed.
void Allow(Node node, const std::string& attributes, const std::string& children = {}) {
    // An absent node has neither attributes nor children and passes, so callers can check optional
    // elements without testing for them first.
    for (const pugi::xml_attribute attribute : node.attributes())
        if (!std::ranges::count(Split(attributes), attribute.name()))
            Fail("<{}> has no attribute `{}`", node.name(), attribute.name());
    // Text between elements is not an element and is let through, which dialogs need.
    for (const Node child : node.children())
        if (child.type() == pugi::node_element && !std::ranges::count(Split(children), child.name()))
            Fail("<{}> cannot hold <{}>", node.name(), child.name());
}

// pugixml gives an empty string for an absent attribute, so a missing value and an empty one fail
// alike.
std::string Required(Node node, const char* attribute) {
    const std::string value = node.attribute(attribute).value();
    if (value.empty())
        Fail("<{}> needs `{}`", node.name(), attribute);
    return value;
}

/// It becomes part of file names, keys and table cells.
std::string Identifier(Node node, const char* attribute) {
    const std::string id = Required(node, attribute);
    // The letter is unsigned because std::isalnum is undefined for negative values, which bytes of
    // non-ASCII text become where char is signed.
    if (!std::ranges::all_of(id, [](unsigned char letter) { return std::isalnum(letter) || letter == '_'; }))
        Fail("\"{}\" may hold only letters, digits and '_'", id);
    return id;
}

// An absent attribute gives the fallback. One that is present must begin with two numbers, or
// reading fails.
Point PointOf(pugi::xml_attribute attribute, Point fallback) {
    if (attribute && !(std::istringstream(attribute.value()) >> fallback.X >> fallback.Y))
        Fail("`{}` is \"x y\"", attribute.name());
    return fallback;
}

// The given box is returned if the node has none. A written box needs all four numbers and a width
// and height of at least 1.
Box BoxOf(Node node, Box box) {
    std::istringstream numbers(node.attribute("box").value());
    if (node.attribute("box") &&
        !(numbers >> box.Left >> box.Top >> box.Width >> box.Height && box.Width >= 1 && box.Height >= 1))
        Fail("`box` is \"left top width height\"");
    return box;
}

// Items are separated by commas, and a currency named twice adds up: "coins 50, coins 20" gives 70
// coins. Counts below 1 are refused.
Reward RewardOf(Node node) {
    Reward reward;
    for (const std::string& item : Split(Required(node, "reward"), ',')) {
        std::string currency;
        int count = 0;
        if (!(std::istringstream(item) >> currency >> count) || count < 1)
            Fail("\"{}\" is not a currency and a count", item);
        reward[currency] += count;
    }
    return reward;
}

// The file is where references to art start from, and the workspace is where lists of pictures are
// looked up. Both are kept by reference, for a reader that lives no longer than the call that made
// it.
class SourceReader {
public:
    SourceReader(const File& file, const Workspace& workspace) : _file(file), _workspace(workspace) {}

    Person ReadPerson(Node node) const {
        Allow(node, "id name color poses");
        // The poses start with an empty one, the plain look, so that a line of dialog without a
        // pose finds index 0. A portrait is added for each pose in the same order, and the two
        // lists must stay parallel: poses="happy sad" gives three of each.
        Person person{Identifier(node, "id"), Required(node, "name"), Required(node, "color"), {""}};
        if ((person.Name + person.Colour).find(';') != std::string::npos)
            Fail("a name cannot hold ';'");
        person.Portraits.push_back(ArtNamed("cast/" + person.Id));
        for (const std::string& pose : Split(node.attribute("poses").value())) {
            person.Poses.push_back(pose);
            person.Portraits.push_back(ArtNamed(Format("cast/{}_{}", person.Id, pose)));
        }
        return person;
    }

    Chapter ReadChapter(Node root, int number, const Cast& cast) const {
        Allow(root, "name about reward fame icon promo", "Room Wardrobe Figure Start End Story Task Bonus");
        Chapter chapter{number, Required(root, "name"), Required(root, "about"), RewardOf(root)};
        chapter.Icon = ArtNamed(root.attribute("icon").value());
        chapter.Promo = ArtNamed(root.attribute("promo").value());
        for (const auto& [currency, count] : chapter.Prize)
            if (!PrizeColumns.contains(currency))
                Fail("a chapter cannot pay {}", currency);

        // The tasks below look up their layers in these scenes, so this has to come first.
        ReadScenes(root, chapter, cast.front());
        // The chapter is passed while it is still being filled: its tasks are then exactly the
        // earlier ones, which is how a requirement is found and a repeated id noticed.
        for (const Node node : root.children("Task"))
            chapter.Tasks.push_back(Blaming(Format("task \"{}\"", node.attribute("id").value()),
                                            [&] { return ReadTask(node, chapter, cast); }));
        CheckEverySlotHasOneTask(chapter);

        for (const Node node : root.children("Bonus")) {
            Allow(node, "at reward");
            // A missing or non-numeric `at` reads as 0 and fails the check below. With five tasks,
            // 1 to 5 are accepted, each once.
            const int at = node.attribute("at").as_int();
            if (at < 1 || at > std::ssize(chapter.Tasks) || !chapter.Bonuses.emplace(at, RewardOf(node)).second)
                Fail("a bonus at {} tasks is out of reach, or there twice", at);
        }
        // A chapter without these elements gets empty dialogs.
        chapter.Start = ReadDialog(root.child("Start"), cast);
        chapter.End = ReadDialog(root.child("End"), cast);
        for (const Node node : root.children("Story"))
            chapter.Stories[Identifier(node, "key")] = ReadDialog(node, cast);
        // No story is queued when the first chapter opens, so the tutorial plays this one.
        if (number == 1 && !chapter.Start.empty())
            chapter.Stories["Chapter1Start"] = std::exchange(chapter.Start, {});
        return chapter;
    }

private:
    /// Whether there is such a drawing shows when it is drawn.
    Art ArtNamed(const std::string& name) const {
        // An empty name stays empty and means that nothing is drawn. A name that already refers to
        // a picture is kept as it is.
        if (name.empty() || name.starts_with("picture:"))
            return name;
        const std::filesystem::path path = Resolve(_file, name);
        // The last part of the path may be a key in a list of pictures under the same folder; the
        // first match wins, and the first word of its value names the picture. Otherwise the name
        // stands for an SVG: "lamp" in a file of the folder a/b becomes /a/b/lamp.svg.
        for (const File& list : _workspace.Find(path.parent_path().string() + "/", ".pictures"))
            for (const Definition& picture : ReadDefinitions(list))
                if (picture.Key == path.filename())
                    return "picture:" + Split(picture.Value).at(0);
        return Format("/{}.svg", path.string());
    }

    std::vector<Art> ArtList(pugi::xml_attribute names) const {
        std::vector<Art> list;
        for (const std::string& name : Split(names.value()))
            list.push_back(ArtNamed(name));
        return list;
    }

    /// Her face turns with her head, and is drawn in her poses.
    static Layer ReadFace(Node node, const Person& heroine) {
        Allow(node, "box");
        // The number of an option is thus the number of a pose. As every figure has a face, and
        // each joint in use must be declared, a figure always needs `head`.
        return {.Options = heroine.Portraits, .Place = BoxOf(node, FigureCanvas), .Joint = "head", .IsFace = true};
    }

    Layer ReadLayer(Node node, Box canvas) const {
        Allow(node, "id art before after box button shadow on blink");
        Layer layer{.Options = ArtList(node.attribute("art")),
                    .Place = BoxOf(node, canvas),
                    .Shadow = node.attribute("shadow").as_bool(),
                    .Blink = node.attribute("blink").as_bool(),
                    .Joint = node.attribute("on").value(),
                    .IsModel = node.name() == std::string_view("Model")};
        // The button defaults to the middle of the box, so the box must be known by now.
        layer.Button = PointOf(node.attribute("button"), layer.Place.Centre());
        if (!node.attribute("id")) {
            if (!layer.IsModel && layer.Options.size() != 1)
                Fail("a layer without an `id` has one `art`");
            return layer;
        }

        layer.Id = Identifier(node, "id");
        if (layer.Id.find("mat_") != std::string::npos && canvas.Width == FigureCanvas.Width)
            Fail("the game takes a part of the figure with \"mat_\" in its name for a material");
        // A slot without `art` is a mess to clean. Option 0 is what is left afterwards, which may
        // be nothing, and option 1 is the mess itself.
        if (layer.Options.empty()) {
            layer.Type = TaskType::Clean;
            layer.Options = {ArtNamed(node.attribute("after").value()), ArtNamed(Required(node, "before"))};
        } else {
            // The type is decided before the look from before is put in front, while the size
            // still counts the author's choices. art="shelf" is Build with two options, and
            // art="red blue" is Customize with three. In both, option 0 is the state before the
            // task and choices count from 1.
            layer.Type = layer.Options.size() == 1 ? TaskType::Build : TaskType::Customize;
            layer.Options.insert(layer.Options.begin(), ArtNamed(node.attribute("before").value()));
        }
        return layer;
    }

    Layers ReadLayers(Node scene, Box canvas, const Person& heroine) const {
        Layers layers;
        // The order of the elements is kept, since it is the order in which the layers are drawn.
        for (const Node node : scene.children()) {
            const char* name = node.attribute("id").as_string(node.attribute("art").as_string(node.name()));
            layers.push_back(Blaming(Format("layer \"{}\"", name), [&] {
                return node.name() == std::string_view("Face") ? ReadFace(node, heroine) : ReadLayer(node, canvas);
            }));
        }
        return layers;
    }

    void ReadScenes(Node root, Chapter& chapter, const Person& heroine) const {
        for (const auto& [tag, layers] : {std::pair("Room", &chapter.Room), std::pair("Wardrobe", &chapter.Wardrobe)}) {
            Allow(root.child(tag), "", "Layer Model");
            *layers = ReadLayers(root.child(tag), RoomCanvas, heroine);
            // An absent element also ends here, with no layers and so no model. ButtonOf relies on
            // the wardrobe having its one model.
            if (std::ranges::count(*layers, true, &Layer::IsModel) != 1)
                Fail("there must be a <{}> with one <Model>", tag);
        }
        if (std::ranges::any_of(chapter.Wardrobe, [](const Layer& layer) { return !layer.Id.empty(); }))
            Fail("the wardrobe's layers are fixed, and have no `id`");

        const Node figure = root.child("Figure");
        Allow(figure, "head arm", "Layer Face");
        chapter.Figure = ReadLayers(figure, FigureCanvas, heroine);
        if (std::ranges::count(chapter.Figure, true, &Layer::IsFace) != 1)
            Fail("the figure must have one <Face>, on which the story shows how she feels");
        // Each attribute of the figure is a joint and its point on the figure's canvas.
        for (const pugi::xml_attribute joint : figure.attributes())
            chapter.Joints[joint.name()] = PointOf(joint, {});
        // After this, every joint that a layer names can be looked up without a check.
        for (const Layer& layer : chapter.Figure)
            if (!layer.Joint.empty() && !chapter.Joints.contains(layer.Joint))
                Fail("the figure has no joint \"{}\"", layer.Joint);
    }

    static void FindSlots(Task& task, const std::vector<std::string>& ids, const Chapter& chapter) {
        if (ids.empty())
            Fail("it has no layers");
        // The first id decides where the task takes place, and the others must be found in the
        // same scene.
        task.Where = std::ranges::count(chapter.Figure, ids.front(), &Layer::Id) ? Location::Figure : Location::Room;
        const Layers& layers = task.Where == Location::Room ? chapter.Room : chapter.Figure;
        for (const std::string& id : ids) {
            const auto layer = std::ranges::find(layers, id, &Layer::Id);
            if (layer == layers.end())
                Fail("there is no layer \"{}\" in its place", id);
            // The slot is a copy, and is added before the comparison so that there is a main slot
            // from the first turn on. Equal option counts let one number pick the look of every
            // slot at once.
            task.Slots.push_back(*layer);
            if (layer->Type != task.Main().Type || layer->Options.size() != task.Main().Options.size())
                Fail("its layers differ in their options");
        }
    }

    // Without `needs`, a task follows the latest earlier task in the same place, so the tasks of a
    // room form a chain in the order they are written. With `needs`, two tasks may name the same
    // one and then share an order. The task's place must already be known.
    static void FindRequirement(Task& task, pugi::xml_attribute needs, const Chapter& chapter) {
        for (const Task& earlier : chapter.Tasks) {
            if (earlier.Id == task.Id)
                Fail("it is there twice");
            if (earlier.Where == task.Where && (!needs || earlier.Id == needs.value())) {
                task.Needs = earlier.Id;
                task.Order = earlier.Order + 1;
            }
        }
        // If nothing matched, the requirement was never set and differs from the name asked for.
        if (needs && task.Needs != needs.value())
            Fail("\"{}\" is no earlier task in the same place", needs.value());
    }

    Task ReadTask(Node node, const Chapter& chapter, const Cast& cast) const {
        Allow(node, "id title layers names needs icon icons fame", "Before After");
        Task task{.Id = Identifier(node, "id"),
                  .Title = Required(node, "title"),
                  .Names = Split(node.attribute("names").value(), ','),
                  .Fame = node.attribute("fame").as_int(node.parent().attribute("fame").as_int(DefaultFame)),
                  .Icon = ArtNamed(node.attribute("icon").value()),
                  .Icons = ArtList(node.attribute("icons")),
                  .Before = ReadDialog(node.child("Before"), cast),
                  .After = ReadDialog(node.child("After"), cast)};
        // A task without `layers` works on the one layer that has its own id. This also sets the
        // place, which the requirement depends on.
        FindSlots(task, Split(node.attribute("layers").as_string(task.Id.c_str())), chapter);
        FindRequirement(task, node.attribute("needs"), chapter);

        // Option 0 is not a choice, so the number of the last option is also the count of choices.
        // Other types have none, and must not be given names or icons.
        const int choices = task.Main().Type == TaskType::Customize ? task.Main().LastOption() : 0;
        if (std::ssize(task.Names) != choices || (!task.Icons.empty() && std::ssize(task.Icons) != choices))
            Fail("it has {} choices, and needs as many `names`, and `icons` if any", choices);
        return task;
    }

    // A multiset, so that an id owned by two tasks is held twice. Erasing an id returns how many
    // there were: 1 is right, 2 means that two slots of tasks claim it, and 0 that no task does,
    // or that an earlier layer with the same id has used it up.
    static void CheckEverySlotHasOneTask(const Chapter& chapter) {
        std::multiset<std::string> owned;
        for (const Task& task : chapter.Tasks)
            for (const Layer& slot : task.Slots)
                owned.insert(slot.Id);
        if (owned.empty())
            Fail("there are no tasks");
        for (const Layers* layers : {&chapter.Room, &chapter.Figure})
            for (const Layer& layer : *layers)
                if (!layer.Id.empty() && owned.erase(layer.Id) != 1)
                    Fail("the layer \"{}\" must be there once, and belong to one task", layer.Id);
    }

    static Dialog ReadDialog(Node node, const Cast& cast) {
        Allow(node, "key");
        Dialog dialog;
        // Each line reads "id: text" or "id.pose: text", and blank lines are skipped. Only the
        // first colon followed by a space separates, so the text may contain more of them.
        for (const std::string& line : Split(node.text().get(), '\n')) {
            const size_t colon = line.find(": ");
            const std::vector<std::string> who = Split(line.substr(0, colon), '.');
            // A line that begins with the colon leaves `who` empty, and must not be indexed.
            const auto person = who.empty() ? cast.end() : std::ranges::find(cast, who[0], &Person::Id);
            if (colon == std::string::npos || person == cast.end())
                Fail("nobody of the cast says \"{}\"", line);
            // Without a pose this looks for the empty one, which each person has first, so the
            // failure below is reached only when a pose was written.
            const auto pose = std::ranges::find(person->Poses, who.size() > 1 ? who[1] : "");
            if (pose == person->Poses.end())
                Fail("{} has no pose \"{}\"", who[0], who[1]);
            dialog.push_back({int(person - cast.begin()), int(pose - person->Poses.begin()), line.substr(colon + 2)});
        }
        return dialog;
    }

    const File& _file;
    const Workspace& _workspace;
};

} // namespace

// The largest figure of the canvas's proportions that fits, centred and standing on the bottom of
// the place, just as art is fitted to its box. In a place twice as wide and three times as tall as
// the canvas the scale is 2, and the spare height stays above.
Box FigureIn(const Layer& model) {
    const Box& place = model.Place;
    const float scale = std::min(place.Width / FigureCanvas.Width, place.Height / FigureCanvas.Height);
    const float width = FigureCanvas.Width * scale, height = FigureCanvas.Height * scale;
    return {place.Centre().X - width / 2, place.Top + place.Height - height, width, height};
}

Point Chapter::ButtonOf(const Task& task) const {
    const Point button = task.Main().Button;
    if (task.Where == Location::Room)
        return button;
    // Buttons on the figure are given on its own canvas and are carried into the room through the
    // wardrobe's model. With the figure at 200 300 and a scale of .5, a button at 100 400 ends up
    // at 250 500.
    const Box figure = FigureIn(*std::ranges::find(Wardrobe, true, &Layer::IsModel));
    const float scale = figure.Width / FigureCanvas.Width;
    return {figure.Left + button.X * scale, figure.Top + button.Y * scale};
}

Cast ReadCast(const File& file, const Workspace& workspace) {
    // Nodes are only handles into the document, so it is kept in a variable while they are read.
    const pugi::xml_document document = ParseXml(file.Bytes());
    Allow(document.document_element(), "", "Person");
    Cast cast;
    // The order matters: the first person is the heroine, and dialogs keep positions in this list.
    for (const Node node : document.document_element().children())
        cast.push_back(SourceReader(file, workspace).ReadPerson(node));
    if (cast.empty())
        Fail("there is no heroine");
    return cast;
}

Chapter ReadChapter(const File& file, int number, const Cast& cast, const Workspace& workspace) {
    // The parsed document is a temporary that lives until the end of this statement, long enough
    // for the nodes read from it. The chapter keeps copies of the text and no nodes.
    return SourceReader(file, workspace).ReadChapter(ParseXml(file.Bytes()).document_element(), number, cast);
}

} // namespace packer::chapters
