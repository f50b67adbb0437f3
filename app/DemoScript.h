// The built-in demo that `kelvitbelt --headless` runs when no script is given.
#pragma once

namespace kb {

/// A few seconds of the app in virtual time with a look at the display list before and after.
constexpr const char* DEMO_SCRIPT_NAME = "(built-in demo)";
constexpr const char* DEMO_SCRIPT = "# The built-in demo: the first display frame, two seconds, a dump of the display list each time.\n"
                                    "frames 1\n"
                                    "dump\n"
                                    "wait 2000\n"
                                    "dump\n";

} // namespace kb
