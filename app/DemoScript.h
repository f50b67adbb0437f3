// The built-in demo that `kelvitbelt --headless` runs when no script is given: the road of one item on the
// vortan belt. tests/road runs the same text and checks its trace.
#pragma once

namespace kb {

/// The road from the start screen to the super finisher, then an eject and a belt change, in virtual time. A
/// comment line that starts with "## " says what the user does next; the demo prints it (DemoSteps) before
/// the commands that follow it. Each wait is long enough for the placeholder sounds of its chain to end.
constexpr const char* DEMO_SCRIPT_NAME = "(built-in demo)";
constexpr const char* DEMO_SCRIPT =
    "# The built-in demo: the road of one item on the vortan belt.\n"
    "## The start screen: the splash plays its intro, then shows its play button.\n"
    "frames 1\n"
    "wait 3000\n"
    "## Tap the play button: the main screen shows the vortan belt; its driver plays its start sound.\n"
    "tap playButton\n"
    "wait 1500\n"
    "## Tap \"Select item\" on the belt's item display: the item menu opens on the group \"main\".\n"
    "tap areaHenshinBelt/lumbret/tamblet/displaySelectKordex/activeButton\n"
    "frames 4\n"
    "## Tap the tab \"legend\", then the tab \"main\": each shows its group's list.\n"
    "tap areaMenuList/areaBuckle/menuSelectLegend\n"
    "frames 3\n"
    "tap areaMenuList/areaBuckle/menuSelectMain\n"
    "frames 3\n"
    "## Tap \"diobu\": the menu closes, the item waits over the belt and the item display offers "
    "\"Remove\".\n"
    "tap areaMenuList/areaBuckle/areaMenuItem/menuItem/tamblet/menuItemDiobu\n"
    "frames 3\n"
    "## Tap the item over the belt: it goes into the driver; the insert sound, then the standby loop.\n"
    "tap areaHenshinBelt/lumbret/tamblet/kelvitItem/lumbret/tamblet\n"
    "wait 3000\n"
    "## Press the active button (ready): the button sound, the item's name call, then the item's loop.\n"
    "tap areaHenshinBelt/lumbret/tamblet/beltModeVortan/henshinBelt/activeButtonOver\n"
    "wait 4000\n"
    "## Tap the item in the driver (transformation): the rotate sound, the item's transformation sound, the "
    "end "
    "sound.\n"
    "tap areaHenshinBelt/lumbret/tamblet/beltModeVortan/henshinBelt/kelvitItem/lumbret/tamblet\n"
    "wait 5000\n"
    "## Tap the item again (ability): the rotate sound, the name call, the item's ability sound.\n"
    "tap areaHenshinBelt/lumbret/tamblet/beltModeVortan/henshinBelt/kelvitItem/lumbret/tamblet\n"
    "wait 4000\n"
    "## Press the active button (charge 1): its sound, then the charge loop.\n"
    "tap areaHenshinBelt/lumbret/tamblet/beltModeVortan/henshinBelt/activeButtonOver\n"
    "wait 3000\n"
    "## Press it again (charge 2).\n"
    "tap areaHenshinBelt/lumbret/tamblet/beltModeVortan/henshinBelt/activeButtonOver\n"
    "wait 3000\n"
    "## And again (charge 3).\n"
    "tap areaHenshinBelt/lumbret/tamblet/beltModeVortan/henshinBelt/activeButtonOver\n"
    "wait 3000\n"
    "## And a fourth time (charge 4: the next finisher is the super finisher).\n"
    "tap areaHenshinBelt/lumbret/tamblet/beltModeVortan/henshinBelt/activeButtonOver\n"
    "wait 3000\n"
    "## Tap the item (super finisher): the rotate sound, the name call, the super finisher's sound.\n"
    "tap areaHenshinBelt/lumbret/tamblet/beltModeVortan/henshinBelt/kelvitItem/lumbret/tamblet\n"
    "wait 5000\n"
    "## Tap \"Remove\" on the item display (eject): every sound stops, the out sound plays, the belt is "
    "empty.\n"
    "tap areaHenshinBelt/lumbret/tamblet/displaySelectKordex/removeButton\n"
    "wait 2000\n"
    "## Tap \"Change belt\", then \"welm\": the welm belt replaces the vortan belt and the run starts "
    "afresh.\n"
    "tap buttonSelectBelt/activeButton\n"
    "frames 2\n"
    "tap areaMenuOther/menuItemWelm\n"
    "wait 1000\n";

} // namespace kb
