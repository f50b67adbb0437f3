// Parsing of headless scripts: words, numbers and the table of commands with their argument forms.
#include "runtime/platform/headless/ScriptParser.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <fstream>
#include <sstream>

namespace kb {

namespace {

// Turns script text into commands, one line at a time: the line is split into words, the first
// word picks a row of the command table, and the row's argument form decides how many words may
// follow and how they are checked. Each step reports trouble as a message, empty when all is well,
// to which the parse loop adds file and line. The first bad line ends the parse with an error and
// no commands, so a caller never gets half a script.
enum class ArgumentForm {
    Count,        ///< One whole number >= 0.
    Path,         ///< One clip path.
    OptionalPath, ///< No word, or one clip path.
    Point,        ///< Two finite numbers.
    PngFile,      ///< One file name ending in ".png".
    ProbeOutcome, ///< ok, fail or silent.
};

struct CommandForm {
    const char* name;
    ScriptCommandKind kind;
    ArgumentForm form;
    const char* usage;
    std::int64_t maximum = 0; ///< The largest Count; 0 for none.
};

// The one link between a command's word, its kind and its arguments; toString() reads it
// backwards. A new command needs a row here, and a new argument form also needs a case in both
// switches below.
constexpr CommandForm COMMAND_FORMS[] = {
    {"wait", ScriptCommandKind::Wait, ArgumentForm::Count, "wait MS", ScriptParser::MAX_WAIT_MS},
    {"frames", ScriptCommandKind::Frames, ArgumentForm::Count, "frames N", ScriptParser::MAX_FRAMES},
    {"tap", ScriptCommandKind::Tap, ArgumentForm::Path, "tap PATH"},
    {"press", ScriptCommandKind::Press, ArgumentForm::Path, "press PATH"},
    {"release", ScriptCommandKind::Release, ArgumentForm::Path, "release PATH"},
    {"tapxy", ScriptCommandKind::TapAt, ArgumentForm::Point, "tapxy X Y"},
    {"pressxy", ScriptCommandKind::PressAt, ArgumentForm::Point, "pressxy X Y"},
    {"releasexy", ScriptCommandKind::ReleaseAt, ArgumentForm::Point, "releasexy X Y"},
    {"dump", ScriptCommandKind::Dump, ArgumentForm::OptionalPath, "dump [PATH]"},
    {"screenshot", ScriptCommandKind::Screenshot, ArgumentForm::PngFile, "screenshot FILE.png"},
    {"probe", ScriptCommandKind::Probe, ArgumentForm::ProbeOutcome, "probe ok|fail|silent"},
};

// '\r' counts as a blank so that a line ending in "\r\n" leaves no stray character on its last
// word. '\n' never gets here, since getline removes it.
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

// The line's words up to a word that starts with '#'.
std::vector<std::string> splitWords(const std::string& line)
{
    std::vector<std::string> words;
    std::size_t position = 0;
    while (position < line.size()) {
        while (position < line.size() && isBlank(line[position]))
            ++position;
        // Only a '#' at the start of a word begins a comment: "tap a#b" keeps the word "a#b",
        // while "tap a #b" ends after "a".
        if (position == line.size() || line[position] == '#')
            break;
        std::size_t end = position;
        while (end < line.size() && !isBlank(line[end]))
            ++end;
        words.push_back(line.substr(position, end - position));
        position = end;
    }
    return words;
}

bool parseCount(const std::string& word, std::int64_t& value)
{
    auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // from_chars stops at the first character it can't use, so the end check is what refuses
    // "12ms". "-5" parses, and is refused by its sign.
    return error == std::errc() && end == word.data() + word.size() && value >= 0;
}

bool parseCoordinate(const std::string& word, double& value)
{
    auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // from_chars also reads "inf" and "nan", which are no points on the stage.
    return error == std::errc() && end == word.data() + word.size() && std::isfinite(value);
}

bool endsWith(const std::string& text, const std::string& suffix)
{
    return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

std::string joinWords(const std::vector<std::string>& words)
{
    std::string joined;
    for (const auto& word : words)
        joined += (joined.empty() ? "" : " ") + word;
    return joined;
}

// The fewest words a form takes. For OptionalPath that is 0, and parseArguments raises the upper
// bound to 1.
std::size_t expectedWordCount(ArgumentForm form)
{
    switch (form) {
    case ArgumentForm::Count:
    case ArgumentForm::Path:
    case ArgumentForm::PngFile:
    case ArgumentForm::ProbeOutcome:
        return 1;
    case ArgumentForm::OptionalPath:
        return 0;
    case ArgumentForm::Point:
        return 2;
    }
    return 0;
}

// Fills `command` from the words after the command's name; returns what is wrong, or "".
std::string parseArguments(const CommandForm& form, const std::vector<std::string>& arguments, ScriptCommand& command)
{
    std::size_t wanted = expectedWordCount(form.form);
    std::size_t most = form.form == ArgumentForm::OptionalPath ? 1 : wanted;
    if (arguments.size() < wanted)
        return std::string(form.name) + ": missing argument (usage: " + form.usage + ")";
    if (arguments.size() > most)
        return std::string(form.name) + ": too many arguments (usage: " + form.usage + ")";

    switch (form.form) {
    case ArgumentForm::Count:
        if (!parseCount(arguments[0], command.amount)) {
            // All digits and still not parsed means the number overflowed 64 bits, as
            // 99999999999999999999 does. It is a whole number, so the message speaks of the limit
            // instead.
            if (arguments[0].find_first_not_of("0123456789") == std::string::npos)
                return std::string(form.name) + ": " + arguments[0] + " is past the most, " + std::to_string(form.maximum);
            return std::string(form.name) + ": expected a whole number of 0 or more, got '" + arguments[0] + "'";
        }
        // The limit itself is allowed: "wait 86400000" passes and "wait 86400001" does not.
        if (form.maximum > 0 && command.amount > form.maximum)
            return std::string(form.name) + ": " + arguments[0] + " is past the most, " + std::to_string(form.maximum);
        return {};
    case ArgumentForm::Path:
    case ArgumentForm::OptionalPath:
        // A bare "dump" leaves the path empty, which stands for the root.
        command.path = arguments.empty() ? "" : arguments[0];
        return {};
    case ArgumentForm::Point:
        if (!parseCoordinate(arguments[0], command.x))
            return std::string(form.name) + ": expected a number for X, got '" + arguments[0] + "'";
        if (!parseCoordinate(arguments[1], command.y))
            return std::string(form.name) + ": expected a number for Y, got '" + arguments[1] + "'";
        return {};
    case ArgumentForm::PngFile:
        // Four characters would be ".png" alone, with no name before it. The match is
        // case-sensitive, so "A.PNG" is refused.
        if (!endsWith(arguments[0], ".png") || arguments[0].size() == 4)
            return std::string(form.name) + ": expected a file name ending in .png, got '" + arguments[0] + "'";
        command.path = arguments[0];
        return {};
    case ArgumentForm::ProbeOutcome:
        if (arguments[0] == "ok")
            command.probeOutcome = ScriptProbeOutcome::Ok;
        else if (arguments[0] == "fail")
            command.probeOutcome = ScriptProbeOutcome::Fail;
        else if (arguments[0] == "silent")
            command.probeOutcome = ScriptProbeOutcome::Silent;
        else
            return std::string(form.name) + ": expected ok, fail or silent, got '" + arguments[0] + "'";
        return {};
    }
    return {};
}

} // namespace

const char* toString(ScriptCommandKind kind)
{
    for (const auto& form : COMMAND_FORMS) {
        if (form.kind == kind)
            return form.name;
    }
    // Reached only by a kind that has no row in the table.
    return "?";
}

ScriptParseResult ScriptParser::parse(const std::string& text, const std::string& fileName)
{
    ScriptParseResult result;
    result.script.fileName = fileName;
    std::istringstream lines(text);
    std::string line;
    int lineNumber = 0;
    while (std::getline(lines, line)) {
        // Counted before blank and comment lines are skipped, so the numbers in messages match the
        // file.
        ++lineNumber;
        auto words = splitWords(line);
        if (words.empty())
            continue;
        auto at = [&](const std::string& message) { return fileName + ":" + std::to_string(lineNumber) + ": " + message; };

        const CommandForm* form = nullptr;
        // The match is exact and case-sensitive. The names in the table are distinct, so going on
        // after a match changes nothing.
        for (const auto& candidate : COMMAND_FORMS) {
            if (words[0] == candidate.name)
                form = &candidate;
        }
        if (!form) {
            // Drops the good commands of earlier lines, so that an error never comes with a script
            // that could be run in part.
            result.script.commands.clear();
            result.error = at("unknown command '" + words[0] + "'");
            return result;
        }

        ScriptCommand command;
        command.kind = form->kind;
        command.line = lineNumber;
        // Rejoined with single spaces: "tap   a  # go" is echoed as "tap a".
        command.text = joinWords(words);
        std::vector<std::string> arguments(words.begin() + 1, words.end());
        if (std::string problem = parseArguments(*form, arguments, command); !problem.empty()) {
            result.script.commands.clear();
            result.error = at(problem);
            return result;
        }
        result.script.commands.push_back(std::move(command));
    }
    return result;
}

ScriptParseResult ScriptParser::parseFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        ScriptParseResult result;
        // Here the script's fileName stays empty, unlike after an error from parse(); the message
        // alone names the file.
        result.error = path + ": cannot read the script: " + std::strerror(errno);
        return result;
    }
    std::ostringstream text;
    text << file.rdbuf();
    // The path as given becomes the name that messages and the script carry.
    return parse(text.str(), path);
}

} // namespace kb
