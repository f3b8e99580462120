/*
 * Turns a chapter that has been read and checked into SVG drawings, XML templates and the list of
 * bundles that names them, and adds them all to the workspace as text. Free functions build the
 * strings; BundleWriter gives them file names and gathers the bundle and sprite entries as it
 * goes. Sprites collect until the next template takes them, and the bundle list is written last,
 * so the order of calls matters. The cast's portraits are drawn separately, once for all chapters,
 * with the first chapter's figure standing in for the heroine's own art.
 */
#include "authoring/packer/chapters/ChapterSource.h"

#include <algorithm>
#include <cmath>

namespace packer::chapters {
namespace {

constexpr int IconSide = 256;

// Drawings. Each is an SVG that only places the author's art, which a later step embeds.

std::string Svg(Box view, float scale, const std::string& content, const std::string& attributes = {}) {
    // The viewBox keeps the coordinates of the canvas, so content is placed without regard to
    // `scale`, which changes only the size of the result.
    return Format(R"(<svg width="{}" height="{}" viewBox="{} {} {} {}" {}>{}</svg>)", view.Width * scale,
                  view.Height * scale, view.Left, view.Top, view.Width, view.Height, attributes, content);
}

// Art keeps its proportions, is centred across the box and stands on its bottom edge. Art of 100
// by 100 in a box of 200 by 300 is drawn 200 by 200, with the spare 100 above it. Empty art draws
// nothing.
std::string Fitted(const Art& art, Box box) {
    return art.empty() ? ""
                       : Format(R"(<image href="{}" x="{}" y="{}" width="{}" height="{}" )"
                                R"(preserveAspectRatio="xMidYMax meet"/>)",
                                art, box.Left, box.Top, box.Width, box.Height);
}

// A tenth of the width in whole units, 44 at most: a width of 305 gives 30, a width of 600 gives
// 44. A layer without a shadow gets 0, which makes its extent equal to its box.
float ShadowDepth(const Layer& layer) {
    return layer.Shadow ? std::min(int(layer.Place.Width / 10), 44) : 0;
}

/// The layer's box, with room for its shadow.
Box Extent(const Layer& layer) {
    // The shadow needs room on both sides and below, but not above. A box at left 100, 300 wide
    // and 200 tall, has a depth of 30 and becomes left 70, 360 wide and 230 tall, so its centre
    // moves down by 15 but not sideways.
    const Box& box = layer.Place;
    const float depth = ShadowDepth(layer);
    return {box.Left - depth, box.Top, box.Width + 2 * depth, box.Height + depth};
}

// The ellipse comes before the art, so that the art covers it. Its centre lies a third of the
// depth above the bottom of the box, so it ends two thirds of the depth below it, inside the
// layer's extent. The gradient's id repeats when several layers share one SVG; the definitions are
// identical, and each is sized by the ellipse that uses it.
std::string Drawn(const Layer& layer, int option) {
    const Art& art = layer.Options.at(option);
    if (!layer.Shadow || art.empty())
        return Fitted(art, layer.Place);
    const float depth = ShadowDepth(layer);
    return Format(R"(<radialGradient id="shade"><stop offset=".45" stop-color="#2e1a40" stop-opacity=".3"/>)"
                  R"(<stop offset="1" stop-color="#2e1a40" stop-opacity="0"/></radialGradient>)"
                  R"svg(<ellipse cx="{}" cy="{}" rx="{}" ry="{}" fill="url(#shade)"/>{})svg",
                  layer.Place.Centre().X, layer.Place.Top + layer.Place.Height - depth / 3, Extent(layer).Width / 2,
                  depth, Fitted(art, layer.Place));
}

/// A scene with all its tasks done.
std::string Finished(const Layers& layers, const Chapter& chapter) {
    // Layers are joined in their order, so later ones cover earlier ones. A model is replaced by
    // the finished figure, moved and scaled from the figure's canvas into its place. This
    // recursion goes one level deep, because the reader admits no model inside a figure. Blink
    // layers are left out, as the eyes are open in a still picture.
    std::string content;
    for (const Layer& layer : layers) {
        if (const Box figure = FigureIn(layer); layer.IsModel)
            content += Format(R"svg(<g transform="translate({} {}) scale({})">{}</g>)svg", figure.Left, figure.Top,
                              figure.Width / FigureCanvas.Width, Finished(chapter.Figure, chapter));
        else if (!layer.Blink)
            content += Drawn(layer, layer.FirstOption());
    }
    return content;
}

/// A cut from the finished room, with round corners, unless the author has drawn one.
std::string Postcard(const Chapter& chapter, const Art& art, Box view, float width) {
    const std::string content = art.empty() ? Finished(chapter.Room, chapter) : Fitted(art, view);
    // The height follows from the width: a view of 1080 by 900 at width 840 comes out 840 by 700.
    // The corner radius is in units of the view and shrinks with it.
    return Svg(view, width / view.Width,
               Format(R"(<clipPath id="card"><rect x="{}" y="{}" width="{}" height="{}" rx="56"/></clipPath>)"
                      R"svg(<g clip-path="url(#card)">{}</g>)svg",
                      view.Left, view.Top, view.Width, view.Height, content));
}

std::string Icon(const std::string& content, Box canvas) {
    return Svg(canvas, .25f, content, Format(R"(data-crop="{}")", IconSide));
}

// The art is fitted to the room's canvas even when the task belongs to the figure.
std::string IconOf(const Art& art) {
    return Icon(Fitted(art, RoomCanvas), RoomCanvas);
}

/// Whatever is worn on the head is shown on it.
std::string IconOf(const Chapter& chapter, const Task& task, int option) {
    // The slots of the task are drawn without their shadows, in the look of that option, and the
    // other layers of the scene are left out. For a task on the head, the unnamed head layers are
    // drawn too, in their first look, which for the face is the plain pose. Going through the
    // scene in its own order keeps hair or a hat properly in front of or behind the face.
    const bool inRoom = task.Where == Location::Room;
    std::string content;
    for (const Layer& layer : inRoom ? chapter.Room : chapter.Figure) {
        if (std::ranges::count(task.Slots, layer.Id, &Layer::Id))
            content += Fitted(layer.Options.at(option), layer.Place);
        else if (task.Main().Joint == "head" && layer.Joint == "head" && layer.Id.empty() && !layer.Blink)
            content += Drawn(layer, 0);
    }
    return Icon(content, inRoom ? RoomCanvas : FigureCanvas);
}

// Templates.

std::string Position(Point point, Box canvas) {
    // Drawings measure from the top left with y going down, templates from the centre with y going
    // up. On a canvas of 1000 by 2000 that starts at 0 0, the point 600 400 becomes 100 600.
    return Format(R"(pos="{} {}")", point.X - canvas.Centre().X, canvas.Centre().Y - point.Y);
}

std::string Placement(Box box, Box canvas) {
    return Format(R"({} size="{} {}")", Position(box.Centre(), canvas), box.Width, box.Height);
}

/// Things drop in and shrink away. What covers much of the room, or stays when it is cleaned, only shimmers. A built
/// thing reopens its chooser, even of a single look, whose press previews it.
std::string ClipsOf(const Layer& slot) {
    // Option 0 of a cleaned slot is what remains afterwards, so a slot with art there stays. A
    // wide mess that leaves nothing behind still counts as a thing. A narrow built slot gets
    // "thing_build thing_preview"; a floor that is cleaned and stays gets "surface_clean".
    const bool stays = slot.Type == TaskType::Clean && !slot.Options[0].empty();
    const bool isSurface = slot.Place.Width >= RoomCanvas.Width * .9f;
    const char* kind = stays || (isSurface && slot.Type != TaskType::Clean) ? "surface" : "thing";
    if (slot.Type == TaskType::Customize || slot.Type == TaskType::Build)
        return Format("{0}_{1} {0}_preview", kind, slot.Type == TaskType::Build ? "build" : "customize");
    return Format("{}_clean", kind);
}

// The slot is as large as its art with the shadow. The button is given in room coordinates, so the
// burst is placed relative to the centre of that larger box, not of the room.
std::string SlotObject(const Layer& slot) {
    return Format(R"(<DecorSlot id="{}" {} clips="{}"><Set id="Burst" {}/></DecorSlot>)", slot.Id,
                  Placement(Extent(slot), RoomCanvas), ClipsOf(slot), Position(slot.Button, Extent(slot)));
}

// The shadow is sized from the fitted figure, not from the model's box, which may be wider or
// taller. A figure 400 wide and 800 tall at top 100 gets a shadow 280 by 70, centred at height
// 880.
std::string ModelObjects(const Layer& model) {
    const Box figure = FigureIn(model);
    const float width = figure.Width * .7f, depth = width / 4;
    const Box shadow{figure.Centre().X - width / 2, figure.Top + figure.Height * .975f - depth / 2, width, depth};
    return Format(R"(<Image id="Shadow" sprite="kit/shadow" {} raycast="false"/>)"
                  R"(<Image id="Character" {} raycast="false"/>)",
                  Placement(shadow, RoomCanvas), Placement(figure, RoomCanvas));
}

/// Where a location's buttons go, by task: clear of the header and the tabs, and nudged off each other.
std::map<std::string, Point> ButtonPlaces(const Chapter& chapter, Location location) {
    // Buttons start where the author put them. In each round, every button moves away from each
    // one nearer than 150 by half of what is missing, using places already changed in that round.
    // The map is sorted by id, so the same chapter gives the same result each time.
    constexpr float Apart = 150;
    constexpr int Rounds = 20;
    constexpr Box Clear{90, 480, 900, 930};
    std::map<std::string, Point> places;
    for (const Task& task : chapter.Tasks)
        if (task.Where == location)
            places[task.Id] = chapter.ButtonOf(task);
    for (int round = 0; round < Rounds; ++round)
        for (auto& [id, place] : places) {
            for (const auto& [otherId, other] : places) {
                // The offset of 1, whose sign depends on the ids, gives two buttons on the same
                // spot opposite directions to part in. The distance is at least 1, so the division
                // below cannot be by zero. For a at 500 and b at 600 on one line, x is -101 and a
                // moves left by 24.5; b then moves right by about 12, and later rounds close the
                // rest.
                const float x = place.X - other.X + (id < otherId ? -1 : 1), y = place.Y - other.Y;
                const float distance = std::max(std::hypot(x, y), 1.f), push = (Apart - distance) / 2 / distance;
                if (id != otherId && push > 0)
                    place = {place.X + x * push, place.Y + y * push};
            }
            // Clamping ends each turn, so staying within x 90 to 990 and y 480 to 1410 wins over
            // keeping apart.
            place = {std::clamp(place.X, Clear.Left, Clear.Left + Clear.Width),
                     std::clamp(place.Y, Clear.Top, Clear.Top + Clear.Height)};
        }
    return places;
}

/// The game finds the face by its name, to show a pose on it.
std::string PartName(const Layer& layer, size_t index) {
    // The animator's paths and the objects of the figure's template must get the same names, so
    // both callers count every layer of the figure, including those that have an id. A third layer
    // without an id is Part2.
    if (layer.IsFace)
        return "Face";
    return layer.Id.empty() ? Format("Part{}", index) : layer.Id;
}

/// Each state moves the whole figure, and every layer on a joint, by the clips of that name in figure.anim.xml.
std::string FigureAnimator(const Chapter& chapter) {
    constexpr std::pair<const char*, const char*> states[] = {{"Idle", R"(loop="true" trigger="idle")"},
                                                              {"Wave", R"(next="Idle")"},
                                                              {"Hop", R"(next="Idle")"},
                                                              {"Change", R"(next="Reveal")"},
                                                              {"Reveal", R"(next="Idle")"}};
    std::string xml;
    // Each state first moves the whole figure, then the layers. A layer "hat" on the joint "head"
    // adds the clip FigureIdle_head at the path "hat" to Idle. A blink layer adds its blink clip
    // in all five states, besides that of its joint if it has one.
    for (const auto& [state, attributes] : states) {
        xml += Format(R"(<State name="{0}" {1}><Use clip="Figure{0}"/>)", state, attributes);
        for (size_t index = 0; const Layer& layer : chapter.Figure) {
            const std::string part = PartName(layer, index++);
            if (!layer.Joint.empty())
                xml += Format(R"(<Use clip="Figure{}_{}" path="{}"/>)", state, layer.Joint, part);
            if (layer.Blink)
                xml += Format(R"(<Use clip="Figure{}_blink" path="{}"/>)", state, part);
        }
        xml += "</State>\n";
    }
    xml += R"(<Go to="Hop" trigger="randomIdle" when="randomValue>7" blend=".2"/>)"
           R"(<Go to="Wave" trigger="randomIdle" blend=".2"/>)";
    // Each task on the figure can start the change of clothes by a trigger of its own, such as
    // task_dress for the task "dress".
    for (const Task& task : chapter.Tasks)
        if (task.Where == Location::Figure)
            xml += Format(R"(<Go to="Change" trigger="task_{}" blend=".1"/>)", task.Id);
    return Format(R"(<Add type="Animator">{}</Add>)"
                  R"(<Add type="CharacterAnimationState" state="Change" has-second-animation="true"/>)"
                  R"(<Add type="CharacterAnimationState" state="Reveal"/>)",
                  xml);
}

// Writes one chapter, once: a second Write would add paths that are already taken, which the
// workspace refuses. It keeps references, so the chapter and the workspace must outlive it.
class BundleWriter {
public:
    BundleWriter(const Chapter& chapter, Workspace& workspace) : _chapter(chapter), _workspace(workspace) {}

    void Write() {
        WriteLocation(Location::Room, _chapter.Room);
        WriteLocation(Location::Figure, _chapter.Wardrobe);
        WriteFigure();
        // The start waits for it. The figure's clips are shared, so it has nothing to bring.
        AddBundle(Format("alt_anim_{}_2_home", _chapter.Number), "");
        for (const Task& task : _chapter.Tasks)
            WriteIcons(task);
        AddPicture(_chapter.Own("logo"), Postcard(_chapter, _chapter.Icon, {0, 480, 1080, 1080}, 360));
        AddPicture(_chapter.Own("promo"), Postcard(_chapter, _chapter.Promo, {0, 600, 1080, 900}, 840));
        // This must stay last, because each bundle added above only appends to this text, and
        // whatever is added later would be missing from it.
        AddFile("chapter.bundles", Format("<Bundles>\n{}</Bundles>", _bundles));
    }

private:
    void AddFile(const std::string& name, const std::string& text) {
        _workspace.Add(File(Format("bundles/chapters/{}/{}", _chapter.Number, name), text));
    }

    void AddBundle(const std::string& name, const std::string& assets) {
        _bundles += Format("<Bundle name=\"{}\">{}</Bundle>\n", name, assets);
    }

    void AddPicture(const std::string& bundle, const std::string& drawing) {
        AddFile(bundle + ".svg", drawing);
        AddBundle(bundle, Format(R"(<Sprite name="image" from="{}"/>)", bundle));
    }

    /// An image whose sprite will be in the next template's bundle.
    std::string ImageOf(const Layer& layer, int option, Box canvas, bool active = true) {
        // An empty option still yields an object, so a layer's children stay in step with its
        // options and the child at a position is the option of that number.
        if (layer.Options.at(option).empty())
            return Format(R"(<Object active="{}"/>)", active);
        // The count runs on through the chapter's templates, since all their sprites share one
        // folder and no path may be added twice.
        const std::string sprite = Format("layer{}", ++_spriteCount);
        AddFile(sprite + ".svg", Svg(Extent(layer), 1, Drawn(layer, option)));
        _sprites += Format(R"(<Sprite from="{}"/>)", sprite);
        return Format(R"(<Image sprite="./{}" {} raycast="false" active="{}"/>)", sprite,
                      Placement(Extent(layer), canvas), active);
    }

    void AddTemplate(const std::string& bundle, const std::string& xml) {
        AddFile(bundle + ".xml", xml);
        // Taking the sprites also clears them, so the next template lists none of these. The
        // images of a template must therefore be made before it is added, and not mixed with those
        // of another.
        AddBundle(bundle, Format(R"(<Template from="{}.xml"/>{})", bundle, std::exchange(_sprites, {})));
    }

    void WriteLocation(Location location, const Layers& layers) {
        std::string objects, buttons;
        for (const Layer& layer : layers) {
            // Fixed layers bring their sprite within the template. A slot is only a placeholder
            // there, and the loop below gives each of its looks a bundle of its own. Empty looks
            // get no bundle.
            objects += layer.IsModel      ? ModelObjects(layer)
                       : layer.Id.empty() ? ImageOf(layer, 0, RoomCanvas)
                                          : SlotObject(layer);
            objects += "\n";
            for (int option = 0; !layer.Id.empty() && option < std::ssize(layer.Options); ++option)
                if (!layer.Options[option].empty())
                    AddPicture(Format("alt_dec_{}_{}", _chapter.Own(layer.Id), option),
                               Svg(Extent(layer), 1, Drawn(layer, option)));
        }
        // The buttons of the figure's tasks land in the wardrobe's template, with their places
        // already converted to room coordinates.
        for (const auto& [task, place] : ButtonPlaces(_chapter, location))
            buttons += Format("<DecorButton id=\"{}_button\" {}/>\n", task, Position(place, RoomCanvas));
        AddTemplate(Format("alt_location_{}_{}", _chapter.Number, int(location)),
                    Format(R"(<Object {0}>{1}<Object id="DecorIcons" deferred="true" {0}>{2}</Object></Object>)",
                           Placement(RoomCanvas, RoomCanvas), objects, buttons));
    }

    /// Every layer is as large as the figure, so that it can turn about its joint.
    void WriteFigure() {
        std::string parts;
        for (size_t index = 0; const Layer& layer : _chapter.Figure) {
            std::string options;
            // All looks of a layer are in the template, and only the one from before the tasks
            // starts active.
            for (int option = 0; option < std::ssize(layer.Options); ++option)
                options += ImageOf(layer, option, FigureCanvas, option == layer.OptionBefore());
            // The lookup cannot fail, as the reader has checked each layer's joint. The pivot
            // below is a fraction of the canvas counted from the bottom: a joint at 500 500 on a
            // canvas of 1000 by 2000 gives .5 .75.
            const Point joint = layer.Joint.empty() ? FigureCanvas.Centre() : _chapter.Joints.at(layer.Joint);
            parts += Format("<Object id=\"{}\" anchor=\"fill\" pivot=\"{} {}\" active=\"{}\">{}</Object>\n",
                            PartName(layer, index++), joint.X / FigureCanvas.Width, 1 - joint.Y / FigureCanvas.Height,
                            !layer.Blink, options);
        }
        AddTemplate(Format("alt_model_{}_2", _chapter.Number),
                    Format(R"(<Object size="{} {}" pivot=".5 0" anchor="bottom">{}{})"
                           R"(<SparkleBurst id="Burst" active="false" pos="0 150" burst="20" speed="500 1300"/>)"
                           R"(<Object id="CameraMain"/><Object id="CameraCharacter"/></Object>)",
                           FigureCanvas.Width, FigureCanvas.Height, FigureAnimator(_chapter), parts));
    }

    void WriteIcons(const Task& task) {
        const std::string name = _chapter.Own(task.Id);
        const auto iconOf = [&](int option) {
            // The author's icons cover the choices alone, which count from 1, so option 2 takes
            // Icons[1]. The reader has made sure that there are as many icons as choices, or none.
            return task.Icons.empty() ? IconOf(_chapter, task, option) : IconOf(task.Icons[option - 1]);
        };
        // Option 1 is the first choice, the thing that is built, or the mess.
        AddPicture(name + "_icon", task.Icon.empty() ? iconOf(1) : IconOf(task.Icon));
        for (int option = 1; option <= task.Main().LastOption(); ++option)
            AddPicture(Format("{}_{}", name, option), iconOf(option));
    }

    const Chapter& _chapter;
    Workspace& _workspace;
    std::string _bundles;
    // Sprite entries made since the last template was added.
    std::string _sprites;
    int _spriteCount = 0;
};

} // namespace

void WriteBundles(const Chapter& chapter, Workspace& workspace) {
    BundleWriter(chapter, workspace).Write();
}

/// What the figure wears before any of the chapter's tasks, with the face in that pose.
std::string FigureBust(const Chapter& chapter, int pose) {
    // A pose is an index into the options of the face, because the reader fills those with the
    // heroine's portraits in the order of her poses.
    std::string content;
    for (const Layer& layer : chapter.Figure)
        if (!layer.Blink)
            content += Drawn(layer, layer.IsFace ? pose : layer.OptionBefore());
    return Svg(BustOfFigure, BustScale, content);
}

void WritePortraits(const Cast& cast, const Chapter& first, Workspace& workspace) {
    constexpr Box Bust{0, 0, 600, 800}, Face{50, 30, 500, 500};
    const auto add = [&](const std::string& name, const Art& art, Box view, float scale) {
        workspace.Add(File(name + ".svg", Svg(view, scale, Fitted(art, Bust))));
    };
    for (const Person& person : cast) {
        // This is a copy, since the heroine's entries are replaced below by drawings of her
        // figure. She is the first of the cast, which the reader keeps from being empty.
        std::vector<Art> busts = person.Portraits;
        // In a story the game draws her figure as it is dressed; these are for everywhere else.
        for (int pose = 0; &person == &cast.front() && pose < std::ssize(busts); ++pose) {
            // The leading slash makes the reference start from the root of the workspace; file
            // paths have none, hence the substr.
            busts[pose] = Format("/art/cast/_{}_bust_{}.svg", person.Id, pose);
            workspace.Add(File(busts[pose].substr(1), FigureBust(first, pose)));
        }
        for (size_t pose = 0; pose < busts.size(); ++pose)
            add(Format("art/cast/{}_{}", person.Id, pose), busts[pose], Bust, 1);
        // The icon is the first portrait again, fitted to the same bust but seen through the
        // smaller square, and comes out 250 by 250.
        add(Format("art/cast/{}_icon", person.Id), busts.front(), Face, .5f);
    }
    workspace.Add(File("bundles/chapters/cast.bundles",
                       Format(R"(<Bundles><Bundle name="cast_heroine">)"
                              R"(<Sprite name="image" from="/art/cast/{}_icon"/></Bundle></Bundles>)",
                              cast.front().Id)));
}

} // namespace packer::chapters
