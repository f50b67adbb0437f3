// The script parser: every command form, comments and blanks, and bad lines whose error names file and line.
#include "runtime/platform/headless/ScriptParser.h"

#include <gtest/gtest.h>

using namespace kb;

// Indices and line numbers below follow the layout of the text: its 16 lines are one comment, one
// blank line and 14 commands. Inserting a line shifts each later expectation, so new forms are
// simplest to append at the end.
TEST(ScriptParser, ParsesEveryCommandFormAndSkipsCommentsAndBlankLines)
{
    const char* text = "# a comment line\n"
                       "\n"
                       "wait 250\n"
                       "   frames 3   # trailing comment\n"
                       "tap belt/button\n"
                       "press a\n"
                       "release a/b/c\n"
                       "tapxy 10 20.5\n"
                       "pressxy -3 1e2\n"
                       "releasexy 0 0\n"
                       "dump\n"
                       "dump menu/item\n"
                       "screenshot out/shot.png\n"
                       "probe ok\n"
                       "probe fail\n"
                       "\tprobe silent\r\n";
    auto result = ScriptParser::parse(text, "t.script");
    ASSERT_FALSE(result.isError()) << result.error;
    const auto& commands = result.script.commands;
    // This is an ASSERT because the checks below index up to commands[13], which would read past
    // the end of a shorter list.
    ASSERT_EQ(commands.size(), 14u);
    EXPECT_EQ(result.script.fileName, "t.script");

    EXPECT_EQ(commands[0].kind, ScriptCommandKind::Wait);
    EXPECT_EQ(commands[0].amount, 250);
    EXPECT_EQ(commands[0].line, 3);
    EXPECT_EQ(commands[1].kind, ScriptCommandKind::Frames);
    EXPECT_EQ(commands[1].amount, 3);
    EXPECT_EQ(commands[1].line, 4);
    // The kept text has lost its indentation, its trailing comment and the spaces before the hash:
    // "   frames 3   # trailing comment" becomes "frames 3".
    EXPECT_EQ(commands[1].text, "frames 3");
    EXPECT_EQ(commands[2].kind, ScriptCommandKind::Tap);
    EXPECT_EQ(commands[2].path, "belt/button");
    EXPECT_EQ(commands[3].kind, ScriptCommandKind::Press);
    EXPECT_EQ(commands[4].kind, ScriptCommandKind::Release);
    EXPECT_EQ(commands[4].path, "a/b/c");
    EXPECT_EQ(commands[5].kind, ScriptCommandKind::TapAt);
    EXPECT_DOUBLE_EQ(commands[5].x, 10);
    EXPECT_DOUBLE_EQ(commands[5].y, 20.5);
    EXPECT_EQ(commands[6].kind, ScriptCommandKind::PressAt);
    EXPECT_DOUBLE_EQ(commands[6].x, -3);
    // Coordinates take a sign and an exponent, so "1e2" is 100. The amounts of wait and frames are
    // stricter and refuse "-5" and "1.5".
    EXPECT_DOUBLE_EQ(commands[6].y, 100);
    EXPECT_EQ(commands[7].kind, ScriptCommandKind::ReleaseAt);
    EXPECT_EQ(commands[8].kind, ScriptCommandKind::Dump);
    // A dump without an argument is valid and leaves the path empty; the runner then dumps from
    // the root down.
    EXPECT_EQ(commands[8].path, "");
    EXPECT_EQ(commands[9].path, "menu/item");
    EXPECT_EQ(commands[10].kind, ScriptCommandKind::Screenshot);
    EXPECT_EQ(commands[10].path, "out/shot.png");
    EXPECT_EQ(commands[11].probeOutcome, ScriptProbeOutcome::Ok);
    EXPECT_EQ(commands[12].probeOutcome, ScriptProbeOutcome::Fail);
    EXPECT_EQ(commands[13].probeOutcome, ScriptProbeOutcome::Silent);
    EXPECT_EQ(commands[13].line, 16);
}

TEST(ScriptParser, EmptyOrCommentOnlyScriptHasNoCommands)
{
    // The four texts are nothing at all, bare newlines, comments of which the second is indented
    // and has no final newline, and a command directly behind a hash. An empty script is a valid
    // script, not an error.
    for (const char* text : {"", "\n\n", "# nothing\n   # still nothing", "#wait 5"}) {
        SCOPED_TRACE(text);
        auto result = ScriptParser::parse(text, "empty.script");
        EXPECT_FALSE(result.isError()) << result.error;
        EXPECT_TRUE(result.script.commands.empty());
    }
}

// Each row compares the complete message, so a change of wording in the parser must be repeated
// here. The form is file, line, command word and then the complaint; an unknown word has no
// command part and is quoted instead.
TEST(ScriptParser, BadLinesNameTheFileAndLineAndKeepNoCommands)
{
    struct Row {
        const char* name;
        const char* text;
        const char* expected; ///< The whole error.
    };
    const Row rows[] = {
        {"unknown command", "wait 1\nfly away\n", "s.script:2: unknown command 'fly'"},
        {"command words are case-sensitive", "WAIT 1\n", "s.script:1: unknown command 'WAIT'"},
        {"missing wait amount", "wait\n", "s.script:1: wait: missing argument (usage: wait MS)"},
        {"negative wait", "wait -5\n", "s.script:1: wait: expected a whole number of 0 or more, got '-5'"},
        {"fractional frames", "frames 1.5\n", "s.script:1: frames: expected a whole number of 0 or more, got '1.5'"},
        {"unit after the number", "\n\n\nwait 10ms\n", "s.script:4: wait: expected a whole number of 0 or more, got '10ms'"},
        {"explicit plus sign", "wait +10\n", "s.script:1: wait: expected a whole number of 0 or more, got '+10'"},
        {"number past 64 bits", "wait 99999999999999999999\n",
         "s.script:1: wait: 99999999999999999999 is past the most, 86400000"},
        // Near the 64-bit limit the clock's sum overflowed; well below it the wait ran for ever.
        {"wait near the 64-bit limit", "wait 9223372036854775000\n",
         "s.script:1: wait: 9223372036854775000 is past the most, 86400000"},
        {"wait one past a day", "frames 1\nwait 86400001\n", "s.script:2: wait: 86400001 is past the most, 86400000"},
        {"frames past a day of frames", "frames 2592001\n", "s.script:1: frames: 2592001 is past the most, 2592000"},
        {"extra word", "frames 2 3\n", "s.script:1: frames: too many arguments (usage: frames N)"},
        {"tap without a path", "tap\n", "s.script:1: tap: missing argument (usage: tap PATH)"},
        {"press with two paths", "press a b\n", "s.script:1: press: too many arguments (usage: press PATH)"},
        {"tapxy with one number", "tapxy 4\n", "s.script:1: tapxy: missing argument (usage: tapxy X Y)"},
        {"tapxy with a word", "tapxy 4 y\n", "s.script:1: tapxy: expected a number for Y, got 'y'"},
        {"pressxy not finite", "pressxy nan 1\n", "s.script:1: pressxy: expected a number for X, got 'nan'"},
        {"releasexy infinite", "releasexy 1 inf\n", "s.script:1: releasexy: expected a number for Y, got 'inf'"},
        {"dump with two paths", "dump a b\n", "s.script:1: dump: too many arguments (usage: dump [PATH])"},
        {"screenshot not png", "screenshot shot.jpg\n",
         "s.script:1: screenshot: expected a file name ending in .png, got 'shot.jpg'"},
        {"screenshot only extension", "screenshot .png\n",
         "s.script:1: screenshot: expected a file name ending in .png, got '.png'"},
        {"screenshot without file", "screenshot\n",
         "s.script:1: screenshot: missing argument (usage: screenshot FILE.png)"},
        {"probe unknown outcome", "probe maybe\n", "s.script:1: probe: expected ok, fail or silent, got 'maybe'"},
        {"comment hides the argument", "wait #5\n", "s.script:1: wait: missing argument (usage: wait MS)"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        auto result = ScriptParser::parse(row.text, "s.script");
        // An ASSERT inside the loop ends the whole test at the first row that parses, so the rows
        // after it go unchecked until that one is mended.
        ASSERT_TRUE(result.isError());
        EXPECT_EQ(result.error, row.expected);
        // This matters most for rows whose first line is good: "wait 1" parses before "fly away"
        // fails, yet the caller must get no commands rather than a script cut short.
        EXPECT_TRUE(result.script.commands.empty());
    }
}

// Together with the rows for 86400001 and 2592001 above, this fixes both limits as inclusive. A
// day is 24 * 60 * 60 * 1000 = 86400000 ms, and at 30 frames a second it holds 86400 * 30 =
// 2592000 frames.
TEST(ScriptParser, WaitsAndFrameCountsUpToTheirMostAreTaken)
{
    auto result = ScriptParser::parse("wait 86400000\nframes 2592000\n", "s.script");
    ASSERT_FALSE(result.isError()) << result.error;
    ASSERT_EQ(result.script.commands.size(), 2u);
    // The script spells the limits as digits while the check uses the constants, so changing a
    // constant without changing the text fails here.
    EXPECT_EQ(result.script.commands[0].amount, ScriptParser::MAX_WAIT_MS);
    EXPECT_EQ(result.script.commands[1].amount, ScriptParser::MAX_FRAMES);
}

TEST(ScriptParser, FirstBadLineWinsAndLinesAfterItAreNotRead)
{
    auto result = ScriptParser::parse("frames 1\nwait x\nfly\n", "s.script");
    EXPECT_EQ(result.error, "s.script:2: wait: expected a whole number of 0 or more, got 'x'");
}

TEST(ScriptParser, UnreadableFileIsAnErrorNamingIt)
{
    // The folder is missing as well as the file, so the open fails without the test having to
    // prepare anything on disk.
    auto result = ScriptParser::parseFile("/nonexistent/folder/run.script");
    ASSERT_TRUE(result.isError());
    EXPECT_NE(result.error.find("/nonexistent/folder/run.script"), std::string::npos) << result.error;
    // "No such file" is the start of the system's own text for a missing path. Searching for it,
    // instead of comparing the whole message, leaves the parser free to word the rest.
    EXPECT_NE(result.error.find("No such file"), std::string::npos) << result.error;
}
