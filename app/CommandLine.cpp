// Parsing of the app's command line.
#include "app/CommandLine.h"

namespace kb {

// Turns the argument words into the struct's fields, with an empty string as the sign of success.
// parse() walks the words once, fills the path options through a pointer to their field and leaves
// platform names to parsePlatform(). Clashes between platform requests are settled after the loop,
// so "--headless" may stand before or after "--platform". Fields filled before an error keep their
// new values.
const char* CommandLine::usage()
{
    return "usage: kelvitbelt [--headless] [--script FILE] [--trace FILE|-] [--assets DIR] [--store DIR]\n"
           "                  [--audio-out FILE.wav] [--platform=headless|window] [--full-redraw]\n"
           "See docs/headless.md.\n";
}

static std::string parsePlatform(const std::string& name, PlatformChoice& platform)
{
    if (name == "window")
        platform = PlatformChoice::Window;
    else if (name == "headless")
        platform = PlatformChoice::Headless;
    else
        return "unknown platform '" + name + "' (known: window, headless)";
    return {};
}

std::string CommandLine::parse(const std::vector<std::string>& arguments)
{
    bool askedHeadless = false;
    bool askedPlatform = false;
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        std::string option = arguments[index];
        std::string value;
        bool hasInlineValue = false;
        // Only words that start with "--" are split, and at the first "=": "--store=a=b" gives the
        // option "--store" and the value "a=b".
        if (auto equals = option.find('='); option.rfind("--", 0) == 0 && equals != std::string::npos) {
            value = option.substr(equals + 1);
            option = option.substr(0, equals);
            hasInlineValue = true;
        }

        if (option == "--help" || option == "-h") {
            // Parsing goes on, so a bad option further along still returns its error with showHelp
            // set.
            showHelp = true;
            continue;
        }
        if (option == "--full-redraw") {
            if (hasInlineValue)
                return "--full-redraw takes no value";
            fullRedraw = true;
            continue;
        }
        if (option == "--headless") {
            if (hasInlineValue)
                return "--headless takes no value";
            askedHeadless = true;
            continue;
        }

        // Among the accepted options that reach this point, only --platform leaves the pointer
        // null, which is how it is recognised below.
        std::string* target = nullptr;
        if (option == "--script")
            target = &scriptPath;
        else if (option == "--trace")
            target = &tracePath;
        else if (option == "--assets")
            target = &assetsDirectory;
        else if (option == "--store")
            target = &storeDirectory;
        else if (option == "--audio-out")
            target = &audioOutPath;
        else if (option != "--platform")
            return "unknown option '" + arguments[index] + "'";

        if (!hasInlineValue) {
            if (index + 1 >= arguments.size())
                return option + " needs a value";
            // The next word is taken whatever it looks like, and the increment keeps the loop from
            // reading it again as an option.
            value = arguments[++index];
        }
        // Catches "--trace=" as well as an empty next word, since "" in a path field means "not
        // given".
        if (value.empty())
            return option + " needs a non-empty value";
        if (!target) {
            if (std::string problem = parsePlatform(value, platform); !problem.empty())
                return problem;
            askedPlatform = true;
            continue;
        }
        *target = value;
    }

    bool wantsHeadlessOnly = !scriptPath.empty() || !audioOutPath.empty();
    if (askedPlatform && platform == PlatformChoice::Window && (askedHeadless || wantsHeadlessOnly))
        return "--platform=window cannot be combined with --headless, --script or --audio-out";
    // "--script demo.txt" alone turns Automatic into Headless here; without any headless request
    // the platform stays as it was.
    if (askedHeadless || wantsHeadlessOnly)
        platform = PlatformChoice::Headless;
    return {};
}

} // namespace kb
