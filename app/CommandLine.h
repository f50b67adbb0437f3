// The app's command line: which platform runs, the script, trace, asset, store and audio-out paths.
#pragma once

#include <string>
#include <vector>

namespace kb {

enum class PlatformChoice {
    Automatic, ///< The window when a display opens, else the headless demo.
    Window,    ///< The window, or an error when none opens.
    Headless,
};

/// What the command line asked for. Paths are as given; "" means "not given".
struct CommandLine {
    PlatformChoice platform = PlatformChoice::Automatic;
    std::string scriptPath;
    std::string tracePath; ///< A file, or "-" for standard output.
    std::string assetsDirectory;
    std::string storeDirectory;
    std::string audioOutPath;
    /// The window redraws the whole stage on every frame instead of only what changed (for comparison, or as
    /// a fallback). Headless runs draw only screenshots, always whole.
    bool fullRedraw = false;
    bool showHelp = false;

    /// Parses the arguments after the program name. Options take their value as the next word or after "=".
    /// --script and --audio-out only make sense headless and select it; asking for the window with them is an
    /// error. Returns "" or what is wrong.
    std::string parse(const std::vector<std::string>& arguments);

    static const char* usage();
};

} // namespace kb
