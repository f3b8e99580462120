/*
 * Steers the run itself: it reads in other scenario files, shows a single template, passes time,
 * changes the focus and tells the log which errors to expect or allow. Time passes in two ways.
 * The wait commands run the game for that long, while the skip commands move the device's clock in
 * one leap and then run frames, so that the game meets the new time.
 */
#include "core/time/ServerTime.h"
#include "engine/host/Lifecycle.h"
#include "engine/scene/Templates.h"
#include "tests/support/EnglishTexts.h"
#include "tests/support/Scenario.h"

#include <cstdio>

SCENARIO_COMMAND("include FILE") {
    // The path starts from the folder of the file that holds this line, so an included file can
    // include its own neighbours.
    scenario.Include(line.File.parent_path() / line.Text(0));
}

SCENARIO_COMMAND("show TEMPLATE") {
    EnglishTexts::BindIn(scenario.Services());

    struct Shown {
        Ref<SceneObject> Root;
    };
    Ref<SceneObject>& shown = scenario.State<Shown>().Root;
    // What an earlier `show` left is destroyed first, so one template stands at a time.
    if (shown)
        shown->Destroy();
    shown = scenario.Get<Templates>().Instantiate(line.Text(0), scenario.Root());
    scenario.Frames();
}

SCENARIO_COMMAND("wait SECONDS") {
    scenario.Seconds(line.Decimal(0));
}

SCENARIO_COMMAND("wait-frames COUNT") {
    scenario.Frames(static_cast<int>(line.Integer(0)));
}

SCENARIO_COMMAND("skip AMOUNT UNIT") {
    scenario.Device().Clock().Advance(line.Duration(0));
    scenario.Frames();
}

SCENARIO_COMMAND("skip-to TIME") {
    // The next moment at which the game's clock, which follows the server's, reads this time of day in UTC.
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    // Two numbers are enough, and the seconds then stay 0.
    if (std::sscanf(line.Text(0).c_str(), "%d:%d:%d", &hours, &minutes, &seconds) < 2 || hours < 0 || hours > 23 ||
        minutes < 0 || minutes > 59 || seconds < 0 || seconds > 59)
        Fail("the time is HH:MM or HH:MM:SS");
    const DateTime now = ServerTime::Now();
    DateTime target = now.Date() + TimeSpan::FromSeconds(hours * 3600 + minutes * 60 + seconds);
    // A time already reached today means tomorrow's, and so does the present moment. At 18:00,
    // 09:30 is 34200 seconds into today and has passed, so the clock moves on by 15 hours and 30
    // minutes.
    if (target <= now)
        target = target.AddDays(1);
    scenario.Device().Clock().Advance(target - now);
    scenario.Frames();
}

SCENARIO_COMMAND("minimise") {
    scenario.TheEngine().SetFocus(false);
}

SCENARIO_COMMAND("restore") {
    scenario.TheEngine().SetFocus(true);
    scenario.Frames();
}

SCENARIO_COMMAND("low-memory") {
    scenario.Get<Lifecycle>().LowMemory.Invoke();
}

SCENARIO_COMMAND("expect-error TEXT") {
    scenario.Logged().Expect(line.Text(0));
}

SCENARIO_COMMAND("allow-error TEXT") {
    scenario.Logged().Allow(line.Text(0));
}
