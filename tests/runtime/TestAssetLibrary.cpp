// The asset library: the JSON format's defaults, templates and families, inheritance, directory loading, and
// error messages that name the file, the symbol and the field of every fault.
#include "runtime/AssetLibrary.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

using namespace kb;

namespace {

// The source name handed to the loader with the text; nothing is read from disk under it. Messages
// begin with it, and the expected strings in this file spell the same path out in full, so the two
// have to change together.
constexpr const char* FILE_NAME = "assets/clips/items.json";

// With the default empty class list a placement can name only symbols defined in the text itself.
// Tests that need something to place without defining it pass {"C"}, which is why "C" turns up as
// a class throughout while no symbol has that name.
AssetLoadResult load(const std::string& text, const std::vector<std::string>& knownClasses = {})
{
    return AssetLibrary::loadText(text, FILE_NAME, knownClasses);
}

/// Loads text that must be valid and returns the library.
std::unique_ptr<AssetLibrary> loadValid(const std::string& text, const std::vector<std::string>& knownClasses = {})
{
    // An EXPECT and not an ASSERT, because the ASSERT macros return void and this function returns
    // a value. After a failure the code therefore runs on and may hand back a null pointer, so
    // callers check the library themselves before they use it.
    AssetLoadResult result = load(text, knownClasses);
    EXPECT_FALSE(result.isError()) << result.error;
    // The explicit move is needed: a member of a local variable is not moved implicitly on return,
    // and a unique_ptr cannot be copied.
    return std::move(result.library);
}

// The returned reference points at the symbol the library's own lookup found, so the library has
// to stay alive as long as the reference is used. The tests keep it in a local variable for that
// reason.
const Symbol& symbolOf(const AssetLibrary& library, const std::string& name)
{
    const Symbol* symbol = library.find(name);
    // A function returning a reference has nothing to return here, and an ASSERT would not compile
    // in it. The throw ends the calling test, and GoogleTest reports the message with the missing
    // name, where a null dereference would crash the whole run.
    if (!symbol)
        throw std::runtime_error("no symbol " + name);
    return *symbol;
}

} // namespace

// --- Broken inputs ------------------------------------------------------------------------------------

struct BrokenCase {
    // Printed through SCOPED_TRACE when a check fails, so it should tell the row apart from the
    // others.
    const char* name;
    // The whole document as the loader gets it, with the SYMBOL macro already expanded where a row
    // uses it.
    const char* text;
    const char* where;   ///< The message starts with this: file, symbol or template, field.
    const char* problem; ///< And contains this.
};

// Most cases wrap one symbol "s" of 6 frames; the body is spliced in after its frame count.
#define SYMBOL(body) R"({"symbols": [{"name": "s", "frames": 6, )" body "}]}"

// A SYMBOL row is joined from adjacent string literals: the body "labels": {"ready": 9} gives
// {"symbols": [{"name": "s", "frames": 6, "labels": {"ready": 9}}]}, and 9 is past 6. Expected
// ranges such as 1..6 come from that frame count. Frames count from 1 but list positions from 0,
// so placements[2] is the third placement. The class "C" is known to the loader and "x" and "D"
// are not, so a row placing "C" gets past the class check to the fault it is about.
static const BrokenCase BROKEN_CASES[] = {
    // JSON itself: the position is that of the last character read, line 3, column 12, the end of the key
    // that follows "a" without a comma.
    {"missing comma", "{\n  \"symbols\": [{\"name\": \"a\"\n    \"frames\": 2}]\n}", "assets/clips/items.json:3:12: ",
     "malformed JSON"},
    {"unclosed document", "{\"symbols\": [", "assets/clips/items.json:1:", "malformed JSON"},
    {"empty file", "", "assets/clips/items.json:1:", "malformed JSON"},
    {"key twice", R"({"symbols": [{"name": "a", "frames": 3, "labels": {"ready": 1, "ready": 2}}]})",
     "assets/clips/items.json: symbols[0].labels: ", "key 'ready' appears twice"},
    {"top level not an object", "[1, 2]", "assets/clips/items.json: ", "expected a library file"},
    {"unknown top-level key", R"({"symbol": []})", "assets/clips/items.json: symbol: ", "unknown key"},
    {"symbols not an array", R"({"symbols": {}})", "assets/clips/items.json: symbols: ", "expected an array"},

    // Symbols.
    {"symbol without name", R"({"symbols": [{"frames": 2}]})", "assets/clips/items.json: symbols[0]: name: ", "missing"},
    {"name not a string", R"({"symbols": [{"name": 7}]})", "assets/clips/items.json: symbols[0]: name: ",
     "expected a string"},
    {"misspelt key", SYMBOL(R"("lables": {})"), "assets/clips/items.json: symbol 's': lables: ", "unknown key in a symbol"},
    {"no frames", R"({"symbols": [{"name": "s", "frames": 0}]})", "assets/clips/items.json: symbol 's': frames: ",
     "at least 1 frame"},
    {"fractional frame count", R"({"symbols": [{"name": "s", "frames": 2.5}]})", "assets/clips/items.json: symbol 's': frames: ",
     "expected a whole number"},
    {"frame count as text", R"({"symbols": [{"name": "s", "frames": "6"}]})", "assets/clips/items.json: symbol 's': frames: ",
     "expected a whole number"},
    {"bad symbol name", R"({"symbols": [{"name": "two words"}]})", "assets/clips/items.json: symbol 'two words': name: ",
     "not a class name"},
    {"same symbol twice", R"({"symbols": [{"name": "s"}, {"name": "s"}]})", "assets/clips/items.json: symbol 's': ",
     "already defined in assets/clips/items.json"},

    // Labels and stops.
    {"label past the end", SYMBOL(R"("labels": {"ready": 9})"), "assets/clips/items.json: symbol 's': label 'ready': ",
     "frame 9 is past the frame count 6"},
    {"label before frame 1", SYMBOL(R"("labels": {"ready": 0})"), "assets/clips/items.json: symbol 's': label 'ready': ",
     "frame 0 is before frame 1"},
    {"two labels on one frame", SYMBOL(R"("labels": {"a": 2, "b": 2})"), "assets/clips/items.json: symbol 's': label 'b': ",
     "already has label 'a'"},
    {"stop past the end", SYMBOL(R"("stops": [1, 7])"), "assets/clips/items.json: symbol 's': stops[1]: ",
     "frame 7 is outside 1..6"},
    {"stop on a missing label", SYMBOL(R"("labels": {"ready": 2}, "stops": ["redy"])"),
     "assets/clips/items.json: symbol 's': stops[0]: ", "no label 'redy'"},

    // Shapes.
    {"unknown shape type", SYMBOL(R"("shapes": [{"type": "circle"}])"), "assets/clips/items.json: symbol 's': shapes[0].type: ",
     "unknown shape type 'circle'"},
    {"rect without height", SYMBOL(R"("shapes": [{"type": "rect", "width": 4}])"),
     "assets/clips/items.json: symbol 's': shapes[0].height: ", "missing"},
    {"negative width", SYMBOL(R"("shapes": [{"type": "ellipse", "width": -4, "height": 2}])"),
     "assets/clips/items.json: symbol 's': shapes[0].width: ", "must not be negative"},
    {"short colour", SYMBOL(R"("shapes": [{"type": "rect", "width": 1, "height": 1, "fill": "#ff00"}])"),
     "assets/clips/items.json: symbol 's': shapes[0].fill: ", "'#ff00' is not a colour"},
    {"colour not hex", SYMBOL(R"("shapes": [{"type": "rect", "width": 1, "height": 1, "stroke": "#ff00zz"}])"),
     "assets/clips/items.json: symbol 's': shapes[0].stroke: ", "not a colour"},
    {"hit area with a fill", SYMBOL(R"("shapes": [{"type": "hit", "width": 1, "height": 1, "fill": "#ffffff"}])"),
     "assets/clips/items.json: symbol 's': shapes[0].fill: ", "unknown key in a hit shape"},
    {"radius on an ellipse", SYMBOL(R"("shapes": [{"type": "ellipse", "width": 1, "height": 1, "radius": 2}])"),
     "assets/clips/items.json: symbol 's': shapes[0].radius: ", "unknown key in an ellipse shape"},
    {"shape span past the end", SYMBOL(R"("shapes": [{"type": "hit", "width": 1, "height": 1}, {"type": "hit", "width": 1, "height": 1, "span": [3, 8]}])"),
     "assets/clips/items.json: symbol 's': shapes[1].span: ", "3..8 is not within 1..6"},
    {"span backwards", SYMBOL(R"("shapes": [{"type": "hit", "width": 1, "height": 1, "span": [4, 2]}])"),
     "assets/clips/items.json: symbol 's': shapes[0].span: ", "before the first"},
    {"span from frame 0", SYMBOL(R"("shapes": [{"type": "hit", "width": 1, "height": 1, "span": [0, 2]}])"),
     "assets/clips/items.json: symbol 's': shapes[0].span: ", "frames count from 1"},
    {"span of three numbers", SYMBOL(R"("shapes": [{"type": "hit", "width": 1, "height": 1, "span": [1, 2, 3]}])"),
     "assets/clips/items.json: symbol 's': shapes[0].span: ", "expected a frame number or [first, last]"},
    {"path not starting with moveTo", SYMBOL(R"("shapes": [{"type": "path", "commands": [["lineTo", 1, 1]]}])"),
     "assets/clips/items.json: symbol 's': shapes[0].commands[0]: ", "starts with \"moveTo\""},
    {"curve with too few numbers", SYMBOL(R"("shapes": [{"type": "path", "commands": [["moveTo", 0, 0], ["curveTo", 1, 2, 3, 4]]}])"),
     "assets/clips/items.json: symbol 's': shapes[0].commands[1]: ", "'curveTo' takes 6 numbers, got 4"},
    {"unknown path command", SYMBOL(R"("shapes": [{"type": "path", "commands": [["moveTo", 0, 0], ["arcTo", 1, 2]]}])"),
     "assets/clips/items.json: symbol 's': shapes[0].commands[1][0]: ", "unknown path command 'arcTo'"},
    {"empty path", SYMBOL(R"("shapes": [{"type": "path", "commands": []}])"),
     "assets/clips/items.json: symbol 's': shapes[0].commands: ", "at least one command"},
    {"text aligned right", SYMBOL(R"("shapes": [{"type": "text", "text": "x", "align": "right"}])"),
     "assets/clips/items.json: symbol 's': shapes[0].align: ", "expected \"left\" or \"center\""},
    {"text without text", SYMBOL(R"("shapes": [{"type": "text"}])"), "assets/clips/items.json: symbol 's': shapes[0].text: ",
     "missing"},
    {"zero font size", SYMBOL(R"("shapes": [{"type": "text", "text": "x", "fontSize": 0}])"),
     "assets/clips/items.json: symbol 's': shapes[0].fontSize: ", "must be above 0"},

    // Placements and keyframes.
    {"keyframe before the span",
     R"({"symbols": [{"name": "kelvit_over_80", "frames": 6, "placements": [
        {"class": "part"}, {"class": "part"},
        {"class": "part", "keyframes": [{"frame": 0}, {"frame": 3}]}]},
      {"name": "part"}]})",
     "assets/clips/items.json: symbol 'kelvit_over_80': placements[2].keyframes[0].frame: ", "0 is outside 1..6"},
    {"keyframe after its placement's span", SYMBOL(R"("placements": [{"class": "C", "span": [2, 4], "keyframes": [{"frame": 2}, {"frame": 5}]}])"),
     "assets/clips/items.json: symbol 's': placements[0].keyframes[1].frame: ", "5 is outside 2..4"},
    {"first keyframe late", SYMBOL(R"("placements": [{"class": "C", "span": [2, 4], "keyframes": [{"frame": 3}]}])"),
     "assets/clips/items.json: symbol 's': placements[0].keyframes[0].frame: ", "not at the placement's first frame 2"},
    {"two keyframes on one frame", SYMBOL(R"("placements": [{"class": "C", "keyframes": [{"frame": 1}, {"frame": 4}, {"frame": 4}]}])"),
     "assets/clips/items.json: symbol 's': placements[0].keyframes[2].frame: ", "frame 4 already has keyframes[1]"},
    {"tween after the last keyframe", SYMBOL(R"("placements": [{"class": "C", "keyframes": [{"frame": 1, "tween": true}]}])"),
     "assets/clips/items.json: symbol 's': placements[0].keyframes[0].tween: ", "no next keyframe"},
    {"alpha above 1", SYMBOL(R"("placements": [{"class": "C", "keyframes": [{"alpha": 1.5}]}])"),
     "assets/clips/items.json: symbol 's': placements[0].keyframes[0].alpha: ", "within 0..1"},
    {"misspelt keyframe key", SYMBOL(R"("placements": [{"class": "C", "keyframes": [{"rotate": 90}]}])"),
     "assets/clips/items.json: symbol 's': placements[0].keyframes[0].rotate: ", "unknown key in a keyframe"},
    {"visible as a number", SYMBOL(R"("placements": [{"class": "C", "visible": 0}])"),
     "assets/clips/items.json: symbol 's': placements[0].visible: ", "expected true or false"},
    {"placement without class", SYMBOL(R"("placements": [{"name": "a"}])"),
     "assets/clips/items.json: symbol 's': placements[0].class: ", "missing"},
    {"unknown class", SYMBOL(R"("placements": [{"class": "C"}, {"class": "x"}])"),
     "assets/clips/items.json: symbol 's': placements[1].class: ", "unknown class 'x'"},
    {"placement span past the end", SYMBOL(R"("placements": [{"class": "C", "span": [5, 7]}])"),
     "assets/clips/items.json: symbol 's': placements[0].span: ", "5..7 is not within 1..6"},
    {"one name on overlapping spans", SYMBOL(R"("placements": [{"name": "a", "class": "C", "span": [1, 3]}, {"name": "a", "class": "C", "span": [3, 6]}])"),
     "assets/clips/items.json: symbol 's': placements[1].name: ", "'a' is already placed on frames 1..3 by placements[0]"},
    {"instance name with a slash", SYMBOL(R"("placements": [{"name": "a/b", "class": "C"}])"),
     "assets/clips/items.json: symbol 's': placements[0].name: ", "not an instance name"},
    {"clip placing itself", SYMBOL(R"("placements": [{"class": "s"}])"), "assets/clips/items.json: symbol 's': placements[0].class: ",
     "a clip would contain itself (s > s)"},
    {"clips placing each other",
     R"({"symbols": [{"name": "a", "placements": [{"class": "b"}]}, {"name": "b", "placements": [{"class": "C"}, {"class": "a"}]}]})",
     "assets/clips/items.json: symbol 'b': placements[1].class: ", "a clip would contain itself (a > b > a)"},

    // A number too large for a double: named by its symbol and field, also when the name comes after it.
    {"number too large for a double", SYMBOL(R"("placements": [{"class": "C", "x": -1e400}])"),
     "assets/clips/items.json: symbol 's': placements[0].x: ", "the number -1e400 is too large"},
    {"number too large before the symbol's name",
     R"({"symbols": [{"frames": 2, "shapes": [{"type": "rect", "width": 1e400, "height": 1}], "name": "big"}]})",
     "assets/clips/items.json: symbol 'big': shapes[0].width: ", "the number 1e400 is too large"},
    {"number too large in a template",
     R"({"templates": [{"name": "capsule", "params": [], "symbol": {"name": "k", "frames": 2e999}}]})",
     "assets/clips/items.json: template 'capsule': symbol.frames: ", "the number 2e999 is too large"},

    // Inheritance.
    {"unknown base", R"({"symbols": [{"name": "d", "extends": "nothing"}]})", "assets/clips/items.json: symbol 'd': extends: ",
     "unknown symbol 'nothing'"},
    {"symbols extending each other", R"({"symbols": [{"name": "a", "extends": "b"}, {"name": "b", "extends": "a"}]})",
     "assets/clips/items.json: symbol ", "cannot extend itself"},
    {"base's span past the new frame count",
     R"({"symbols": [{"name": "base", "frames": 6, "placements": [{"class": "C", "span": [4, 6]}]},
                     {"name": "short", "extends": "base", "frames": 3}]})",
     "assets/clips/items.json: symbol 'short': placements[0].span (inherited from 'base'): ", "4..6 is not within 1..3"},

    // Templates and families.
    {"placeholder of no parameter",
     R"({"templates": [{"name": "capsule", "params": ["key"], "symbol": {"name": "k_${kee}"}}]})",
     "assets/clips/items.json: template 'capsule': symbol.name: ", "unknown parameter 'kee' (parameters: key)"},
    {"unclosed placeholder",
     R"({"templates": [{"name": "capsule", "params": ["key"], "symbol": {"name": "k", "shapes": [{"type": "text", "text": "${key"}]}}]})",
     "assets/clips/items.json: template 'capsule': symbol.shapes[0].text: ", "without a closing '}'"},
    {"template body fault",
     R"({"templates": [{"name": "capsule", "params": ["key"], "symbol": {"name": "${key}", "frames": -1}}]})",
     "assets/clips/items.json: template 'capsule': symbol.frames: ", "at least 1 frame"},
    {"parameter listed twice", R"({"templates": [{"name": "capsule", "params": ["key", "key"], "symbol": {"name": "k"}}]})",
     "assets/clips/items.json: template 'capsule': params[1]: ", "listed twice"},
    {"default of no parameter",
     R"({"templates": [{"name": "capsule", "params": ["key"], "defaults": {"colour": "#ffffff"}, "symbol": {"name": "k"}}]})",
     "assets/clips/items.json: template 'capsule': defaults.colour: ", "not a parameter"},
    {"family of an unknown template", R"({"families": [{"template": "capsul", "rows": [{"key": "a"}]}]})",
     "assets/clips/items.json: families[0].template: ", "unknown template 'capsul'"},
    {"row value of no parameter",
     R"({"templates": [{"name": "capsule", "params": ["key"], "symbol": {"name": "${key}"}}],
         "families": [{"template": "capsule", "rows": [{"key": "a"}, {"key": "b", "colour": "#ff0000"}]}]})",
     "assets/clips/items.json: families[0].rows[1].colour: ", "not a parameter of template 'capsule'"},
    {"row missing a value",
     R"({"templates": [{"name": "capsule", "params": ["key", "color"], "symbol": {"name": "${key}"}}],
         "families": [{"template": "capsule", "rows": [{"key": "a"}]}]})",
     "assets/clips/items.json: families[0].rows[0]: ", "no value for parameter 'color'"},
    {"row value an object",
     R"({"templates": [{"name": "capsule", "params": ["key"], "symbol": {"name": "${key}"}}],
         "families": [{"template": "capsule", "rows": [{"key": {}}]}]})",
     "assets/clips/items.json: families[0].rows[0].key: ", "a string or a number"},
    {"bad colour from a row",
     R"({"templates": [{"name": "capsule", "params": ["key", "color"], "symbol": {"name": "kelvitani_${key}",
           "shapes": [{"type": "ellipse", "width": 9, "height": 9, "fill": "${color}"}]}}],
         "families": [{"template": "capsule", "rows": [{"key": "alpha", "color": "#ff0000"}, {"key": "beta", "color": "red"}]}]})",
     "assets/clips/items.json: symbol 'kelvitani_beta' (families[0].rows[1] of template 'capsule'): shapes[0].fill: ",
     "'red' is not a colour"},
    {"unknown class from a row",
     R"({"templates": [{"name": "slot", "params": ["key", "part"], "symbol": {"name": "${key}", "placements": [{"class": "${part}"}]}}],
         "families": [{"template": "slot", "rows": [{"key": "a", "part": "C"}, {"key": "b", "part": "D"}]}]})",
     "assets/clips/items.json: symbol 'b' (families[0].rows[1] of template 'slot'): placements[0].class: ", "unknown class 'D'"},
    {"row name clashing with a symbol",
     R"({"symbols": [{"name": "kelvitani_alpha"}],
         "templates": [{"name": "capsule", "params": ["key"], "symbol": {"name": "kelvitani_${key}"}}],
         "families": [{"template": "capsule", "rows": [{"key": "alpha"}]}]})",
     "assets/clips/items.json: symbol 'kelvitani_alpha' (families[0].rows[0] of template 'capsule'): ",
     "already defined in assets/clips/items.json"},
    {"template twice",
     R"({"templates": [{"name": "t", "params": [], "symbol": {"name": "a"}}, {"name": "t", "params": [], "symbol": {"name": "b"}}]})",
     "assets/clips/items.json: template 't': ", "already defined"},
};

#undef SYMBOL

// Drives the table above. The location is compared as a prefix and the problem as a substring, so
// wording between or after the two may change without breaking a row, while the file, symbol and
// field may not.
TEST(AssetLibrary, BrokenInputsFailWithAMessageNamingFileSymbolAndField)
{
    for (const BrokenCase& row : BROKEN_CASES) {
        SCOPED_TRACE(row.name);
        // "C" is passed for every row, also those that place nothing, so that a row fails for its
        // own fault and not for an unknown class.
        AssetLoadResult result = load(row.text, {"C"});
        // Fatal, so the first row that loads without an error ends the whole test and later rows
        // are not tried. The two checks below are not fatal and let the loop go on.
        ASSERT_TRUE(result.isError());
        // rfind with position 0 can match only at the very start of the string, which makes this a
        // "starts with" test: it gives 0 on a match and npos otherwise, without searching the rest
        // of the message.
        EXPECT_EQ(result.error.rfind(row.where, 0), 0u) << result.error;
        EXPECT_NE(result.error.find(row.problem), std::string::npos) << result.error;
    }
}

// Unlike the table test, this compares whole messages, so a change in punctuation, order or
// trailing text fails here even when the prefix and substring checks still pass.
TEST(AssetLibrary, ErrorMessagesReadAsWritten)
{
    // The two forms the rest of the project quotes.
    AssetLoadResult keyframe = load(R"({"symbols": [{"name": "kelvit_over_80", "frames": 6, "placements": [
        {"class": "C"}, {"class": "C"}, {"class": "C", "keyframes": [{"frame": 0}]}]}]})", {"C"});
    // Two kinds of number meet in this message. The brackets hold positions from 0, the third
    // placement and its first keyframe, while the 0 after "frame:" is the faulty value from the
    // input. The placement writes no span, so its range is the symbol's whole 1..6.
    EXPECT_EQ(keyframe.error, "assets/clips/items.json: symbol 'kelvit_over_80': placements[2].keyframes[0].frame: 0 is outside 1..6");
    AssetLoadResult label = load(R"({"symbols": [{"name": "kelvit_over_80", "frames": 6, "labels": {"ready": 9}}]})");
    // A label is named by its key and not by a position, as labels are an object in the JSON. The
    // message gives both the frame asked for and the limit it broke.
    EXPECT_EQ(label.error, "assets/clips/items.json: symbol 'kelvit_over_80': label 'ready': frame 9 is past the frame count 6");
}

// Checks the contract that loadText reports faults through its result. The starting text uses
// labels, stops by number and by name, two shape kinds, a tween and a placement of a later symbol,
// so the damage can land in many different parts of the reader.
TEST(AssetLibrary, NoInputMakesAnExceptionEscape)
{
    // Random damage to a valid file: every outcome is a library or a message, never a throw.
    const std::string valid = R"({"symbols": [{"name": "a", "frames": 3, "labels": {"x": 2}, "stops": [1, "x"],
        "shapes": [{"type": "rect", "width": 2, "height": 3, "fill": "#ff000080"},
                   {"type": "path", "commands": [["moveTo", 0, 0], ["curveTo", 1, 2, 3, 4, 5, 6], ["close"]]}],
        "placements": [{"name": "b", "class": "a2", "keyframes": [{"frame": 1, "tween": true}, {"frame": 3, "x": 4}]}]},
        {"name": "a2"}]})";
    // A fixed seed, with plain remainders in place of the library's distributions, whose results
    // may differ between implementations. mt19937 itself is fully specified, so the same 2000
    // texts come up on every run and a failing round can be repeated.
    std::mt19937 random(12345);
    // Mostly JSON's punctuation and number characters, so that an edit often leaves text that
    // still parses but means something else. Turning the 3 of "frames": 3 into a 1, for example,
    // gives well-formed JSON whose label "x" on frame 2 lies past the end.
    const std::string alphabet = "{}[]\":,0123456789-.eE#$ abcnrstu\\";
    int errors = 0;
    for (int round = 0; round < 2000; ++round) {
        std::string text = valid;
        // One to three edits. Few enough that much of the text stays intact and the loader can get
        // past the first characters.
        int edits = 1 + static_cast<int>(random() % 3);
        for (int edit = 0; edit < edits; ++edit) {
            // The remainder keeps the position inside the text, and the size can't reach zero:
            // three edits remove at most 3 * 4 = 12 characters from a text of several hundred.
            std::size_t at = random() % text.size();
            if (random() % 2)
                text[at] = alphabet[random() % alphabet.size()];
            else
                text.erase(at, 1 + random() % 4);
        }
        // Declared outside the macro because EXPECT_NO_THROW runs its statement in a block of its
        // own, and the checks after it still need the result.
        AssetLoadResult result;
        EXPECT_NO_THROW(result = load(text));
        // Exactly one of the two has to hold: an error with a message, or no error and an empty
        // message. Comparing the two flags for inequality catches both a silent failure and a
        // message left on a successful load.
        EXPECT_NE(result.isError(), result.error.empty());
        errors += result.isError();
    }
    // Keeps the test from passing emptily. If the edits stopped doing damage, nothing would throw
    // and the loop would prove little, so more than half of the 2000 rounds must end in an error.
    // Some rounds may load, for instance when an edit only touches a space.
    EXPECT_GT(errors, 1000);
}

namespace {

/// `count` symbols "<prefix>0".. in a chain: each extends (or places) the next; the last stands alone.
std::string chainText(const char* prefix, int count, bool isPlacement)
{
    // Built flat in a loop, symbol after symbol, so the chain exists only in the references
    // between names and the JSON nesting stays shallow however large the count. chainText("e", 2,
    // false) gives {"symbols": [{"name": "e0", "extends": "e1"},{"name": "e1"}]}.
    std::string symbols;
    for (int index = 0; index < count; ++index) {
        std::string name = prefix + std::to_string(index);
        std::string next = prefix + std::to_string(index + 1);
        // The last symbol gets no link, since the name after it is never defined and would make
        // the load fail as an unknown symbol or class instead of on the length of the chain.
        std::string link = index + 1 == count ? ""
                           : isPlacement      ? R"(, "placements": [{"class": ")" + next + R"("}])"
                                              : R"(, "extends": ")" + next + R"(")";
        // The inner parentheses matter: they make the right side a std::string before the comma is
        // put in front. Without them the first plus would add two character pointers, which does
        // not compile.
        symbols += (index ? "," : "") + (R"({"name": ")" + name + "\"" + link + "}");
    }
    return R"({"symbols": [)" + symbols + "]}";
}

} // namespace

// Each chain limit is tried at the bound, one past it and far past it. The first shows that the
// limit does not bite too early, the second that it is exact, and the third that a very long chain
// ends in a message instead of exhausting the stack.
TEST(AssetLibrary, LongChainsAndDeepNestingAreRefusedPastTheirBoundsWithoutRecursion)
{
    // Chains of 16,000 bases and of 40,000 placements, and JSON nested 200,000 deep, once overflowed the stack
    // (a chain of 150,000 placements did so in the release build too).
    struct Row {
        // Needed in the trace because the texts themselves run to hundreds of thousands of
        // characters and say little when printed.
        const char* name;
        std::string text;
        std::string where;   ///< "" for a library that loads.
        // Looked for anywhere in the message after the prefix matched; left empty and unused in
        // the rows that load.
        std::string problem;
    };
    // The chain lengths follow the library's constants, but the expected messages spell the bounds
    // out as 32 and 64. Raising a constant therefore means editing those strings too.
    const int extendsDepth = AssetLibrary::MAX_EXTENDS_DEPTH;
    const int placementDepth = AssetLibrary::MAX_PLACEMENT_DEPTH;
    // Both bounds count symbols, the end of the chain included. Too long a chain of bases is
    // reported at its start, e0, whatever its length. Placements are reported at the lowest symbol
    // that goes too deep: of p0 to p39999, the 64 symbols p39936 to p39999 still fit, so p39935 is
    // the first one over. In the JSON row the location stops at labels[0] and does not repeat
    // 200,000 brackets.
    const Row rows[] = {
        {"the longest chain of bases", chainText("e", extendsDepth, false), "", ""},
        {"one base more", chainText("e", extendsDepth + 1, false), "assets/clips/items.json: symbol 'e0': extends: ",
         "a chain of bases longer than 32 symbols"},
        {"16,000 bases", chainText("e", 16000, false), "assets/clips/items.json: symbol 'e0': extends: ",
         "a chain of bases longer than 32 symbols"},
        {"the deepest placements", chainText("p", placementDepth, true), "", ""},
        {"one level more", chainText("p", placementDepth + 1, true), "assets/clips/items.json: symbol 'p0': placements[0].class: ",
         "symbols placed inside one another nest deeper than 64 levels (through 'p1')"},
        {"40,000 levels", chainText("p", 40000, true), "assets/clips/items.json: symbol 'p39935': placements[0].class: ",
         "nest deeper than 64 levels (through 'p39936')"},
        {"JSON nested 200,000 deep",
         R"({"symbols": [{"name": "s", "labels": )" + std::string(200000, '[') + std::string(200000, ']') + "}]}",
         "assets/clips/items.json: symbols[0].labels[0]: ", "nested deeper than 64 levels"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // No known classes are needed, as a chain defines each symbol that it places or extends.
        AssetLoadResult result = load(row.text);
        // An empty location marks a row that must load. It has to be handled before the checks
        // below, because an empty prefix matches any message and would test nothing.
        if (row.where.empty()) {
            EXPECT_FALSE(result.isError()) << result.error;
            continue;
        }
        ASSERT_TRUE(result.isError());
        EXPECT_EQ(result.error.rfind(row.where, 0), 0u) << result.error;
        EXPECT_NE(result.error.find(row.problem), std::string::npos) << result.error;
        // The message has to stay a single line even for these huge inputs, so that it fits a log
        // or a console.
        EXPECT_EQ(result.error.find('\n'), std::string::npos) << "one line";
    }
}

// --- Defaults and ordering ------------------------------------------------------------------------------

TEST(AssetLibrary, DefaultsFillEverythingLeftOut)
{
    // The first symbol writes nothing but its name and the second only what its shapes and
    // placements require, so the values checked below come from the loader's defaults wherever the
    // text is silent.
    auto library = loadValid(R"({"symbols": [
        {"name": "bare"},
        {"name": "parts", "frames": 4, "shapes": [
            {"type": "rect", "width": 10, "height": 20},
            {"type": "hit", "width": 5, "height": 5},
            {"type": "text", "text": "Kelvit"},
            {"type": "ellipse", "width": 3, "height": 3, "fill": "none", "stroke": "#00ff0080"}],
         "placements": [{"class": "bare"}, {"name": "late", "class": "bare", "span": 3}]}]})");
    // loadValid has already reported a failed load but still returns, so this stops the test
    // before a null library is dereferenced.
    ASSERT_TRUE(library);
    ASSERT_EQ(library->size(), 2u);

    const Symbol& bare = symbolOf(*library, "bare");
    // One frame is the smallest count the loader accepts, as a written 0 is refused in the table
    // of broken inputs. A symbol therefore has a first frame even when its text says nothing about
    // frames.
    EXPECT_EQ(bare.frameCount, 1);
    EXPECT_TRUE(bare.labels.empty());
    EXPECT_TRUE(bare.stopFrames.empty());
    EXPECT_TRUE(bare.shapes.empty());
    EXPECT_TRUE(bare.placements.empty());

    const Symbol& parts = symbolOf(*library, "parts");
    ASSERT_EQ(parts.shapes.size(), 4u);
    const Shape& rect = parts.shapes[0];
    EXPECT_EQ(rect.kind, ShapeKind::Rect);
    EXPECT_EQ(rect.x, 0);
    EXPECT_EQ(rect.cornerRadius, 0);
    EXPECT_TRUE(rect.hasFill);
    // Black: colour channels run from 0 to 1 and are not negative, so a sum of 0 means that all
    // three are 0. Together with the alpha of 1 below, an unwritten fill is opaque black and not
    // absent.
    EXPECT_EQ(rect.fill.red + rect.fill.green + rect.fill.blue, 0);
    EXPECT_EQ(rect.fill.alpha, 1);
    EXPECT_FALSE(rect.hasStroke);
    EXPECT_EQ(rect.firstFrame, 1);
    EXPECT_EQ(rect.lastFrame, 4) << "an unwritten span covers every frame";
    const Shape& hit = parts.shapes[1];
    EXPECT_EQ(hit.kind, ShapeKind::HitArea);
    // The default black fill given to the rect does not apply to a hit area, which also refuses a
    // written fill as an unknown key. It has a place and a size but nothing to paint.
    EXPECT_FALSE(hit.hasFill);
    EXPECT_FALSE(hit.hasStroke);
    const Shape& text = parts.shapes[2];
    EXPECT_EQ(text.kind, ShapeKind::Text);
    EXPECT_EQ(text.fontSize, 16);
    EXPECT_EQ(text.align, "left");
    EXPECT_TRUE(text.hasFill);
    const Shape& ring = parts.shapes[3];
    // Leaving the fill out gives black, so "none" is the way to write a shape that is outlined
    // only.
    EXPECT_FALSE(ring.hasFill);
    EXPECT_TRUE(ring.hasStroke);
    EXPECT_EQ(ring.stroke.green, 1);
    // The last two digits of "#00ff0080" are the alpha: hex 80 is 128, and 128 / 255 is about
    // 0.502, not exactly one half. A colour of six digits has alpha 1.
    EXPECT_NEAR(ring.stroke.alpha, 128 / 255.0, 1e-9);
    // Only the stroke's colour was written, and that alone turns the stroke on, with a width of 1.
    EXPECT_EQ(ring.strokeWidth, 1);

    ASSERT_EQ(parts.placements.size(), 2u);
    const Placement& first = parts.placements[0];
    EXPECT_EQ(first.instanceName, "");
    EXPECT_EQ(first.depth, 0);
    EXPECT_EQ(first.firstFrame, 1);
    EXPECT_EQ(first.lastFrame, 4);
    ASSERT_EQ(first.keyframes.size(), 1u) << "a placement without keyframes gets one";
    const Keyframe& keyframe = first.keyframes[0];
    EXPECT_EQ(keyframe.frame, 1);
    EXPECT_EQ(keyframe.transform.scaleX, 1);
    EXPECT_EQ(keyframe.transform.scaleY, 1);
    EXPECT_EQ(keyframe.transform.alpha, 1);
    EXPECT_EQ(keyframe.transform.rotation, 0);
    EXPECT_TRUE(keyframe.visible);
    EXPECT_FALSE(keyframe.tweenToNext);
    const Placement& late = parts.placements[1];
    EXPECT_EQ(late.depth, 1) << "the default depth is the position in the list";
    // A span written as the single number 3 means first and last frame 3, so the placement is
    // there for that one frame out of four.
    EXPECT_EQ(late.firstFrame, 3);
    EXPECT_EQ(late.lastFrame, 3);
    ASSERT_EQ(late.keyframes.size(), 1u);
    EXPECT_EQ(late.keyframes[0].frame, 3) << "the supplied keyframe sits on the span's first frame";
}

// The lists in the text are deliberately out of order, both placements and keyframes, so the
// result shows whether sorting happens and whether values are carried along in frame order or in
// written order.
TEST(AssetLibrary, SortsPlacementsByDepthAndKeyframesByFrameCarryingValuesOver)
{
    auto library = loadValid(R"({"symbols": [
        /* Comments are allowed. */
        {"name": "clip", "frames": 10, "labels": {"ready": 5, "start": 1}, "stops": ["ready", 10, 1, 5],
         "placements": [
            {"name": "top", "class": "C", "depth": 5},
            {"name": "belt", "class": "C", "depth": -1, "span": [2, 9], "x": 7, "alpha": 0.5,
             "keyframes": [
                {"frame": 6, "y": 30, "visible": false},
                {"frame": 2, "x": 10, "tween": true},
                {"frame": 4, "scaleX": -1}]},
            {"name": "middle", "class": "C", "depth": 2}]}]})", {"C"});
    ASSERT_TRUE(library);
    const Symbol& clip = symbolOf(*library, "clip");
    EXPECT_EQ(clip.labels, (std::map<std::string, int>{{"ready", 5}, {"start", 1}}));
    // Traced: "ready" stands for 5, so the list reads 5, 10, 1, 5; sorting gives 1, 5, 5, 10, and
    // the second 5 goes.
    EXPECT_EQ(clip.stopFrames, (std::vector<int>{1, 5, 10})) << "sorted, label resolved, duplicate dropped";
    ASSERT_EQ(clip.placements.size(), 3u);
    // Depths -1, 2 and 5 give belt, middle, top, while the text has top, belt, middle. Negative
    // depths are allowed and come first.
    EXPECT_EQ(clip.placements[0].instanceName, "belt");
    EXPECT_EQ(clip.placements[1].instanceName, "middle");
    EXPECT_EQ(clip.placements[2].instanceName, "top");

    // State as it builds up: the placement starts with x 7 and alpha 0.5; frame 2 sets x 10; frame
    // 4 adds scaleX -1; frame 6 adds y 30 and hides the clip. A keyframe only writes what changes,
    // and the rest comes from the keyframe before it in time.
    const std::vector<Keyframe>& keyframes = clip.placements[0].keyframes;
    ASSERT_EQ(keyframes.size(), 3u);
    EXPECT_EQ(keyframes[0].frame, 2);
    EXPECT_EQ(keyframes[0].transform.x, 10);
    EXPECT_EQ(keyframes[0].transform.alpha, 0.5) << "from the placement's starting state";
    EXPECT_TRUE(keyframes[0].tweenToNext);
    EXPECT_EQ(keyframes[1].frame, 4);
    EXPECT_EQ(keyframes[1].transform.x, 10) << "carried over from frame 2, not from the placement's x 7";
    EXPECT_EQ(keyframes[1].transform.scaleX, -1);
    EXPECT_FALSE(keyframes[1].tweenToNext) << "the tween flag is not carried over";
    EXPECT_EQ(keyframes[2].frame, 6);
    // This is the proof that sorting comes before carrying over. Frame 6 is written first in the
    // text, so in written order it could not have seen the scaleX that frame 4 sets.
    EXPECT_EQ(keyframes[2].transform.scaleX, -1);
    EXPECT_EQ(keyframes[2].transform.y, 30);
    EXPECT_FALSE(keyframes[2].visible);
}

TEST(AssetLibrary, ReadsEveryShapeField)
{
    // Neighbouring fields get different numbers, such as x 1, y 2, width 3 and height 4, so that
    // two fields read into each other's place fail a check instead of passing by chance.
    auto library = loadValid(R"({"symbols": [{"name": "art", "frames": 3, "shapes": [
        {"type": "rect", "x": 1, "y": 2, "width": 3, "height": 4, "radius": 5, "fill": "#102030", "stroke": "#FFffFF",
         "strokeWidth": 2.5, "span": [2, 3]},
        {"type": "path", "commands": [["moveTo", 1, 2], ["lineTo", 3, 4], ["curveTo", 5, 6, 7, 8, 9, 10], ["close"]],
         "fill": "none", "stroke": "#000000"},
        {"type": "text", "x": 4, "y": 40, "width": 100, "text": "Kelvit Belt", "fontSize": 30, "align": "center",
         "fill": "#ffffff", "span": 1}]}]})");
    ASSERT_TRUE(library);
    const Symbol& art = symbolOf(*library, "art");
    ASSERT_EQ(art.shapes.size(), 3u);
    const Shape& rect = art.shapes[0];
    EXPECT_EQ(rect.x, 1);
    EXPECT_EQ(rect.y, 2);
    EXPECT_EQ(rect.width, 3);
    EXPECT_EQ(rect.height, 4);
    EXPECT_EQ(rect.cornerRadius, 5);
    // Two hex digits make one channel: hex 10 is 16, and 16 / 255 is about 0.063. The tolerance
    // allows for rounding in the division, while full channels such as ff can be compared exactly
    // with 1.
    EXPECT_NEAR(rect.fill.red, 0x10 / 255.0, 1e-9);
    EXPECT_NEAR(rect.fill.green, 0x20 / 255.0, 1e-9);
    EXPECT_NEAR(rect.fill.blue, 0x30 / 255.0, 1e-9);
    EXPECT_TRUE(rect.hasStroke);
    // The stroke was written as "#FFffFF", so this also shows that hex digits are read in either
    // case.
    EXPECT_EQ(rect.stroke.red, 1);
    EXPECT_EQ(rect.strokeWidth, 2.5);
    EXPECT_EQ(rect.firstFrame, 2);
    EXPECT_EQ(rect.lastFrame, 3);

    const Shape& path = art.shapes[1];
    ASSERT_EQ(path.pathCommands.size(), 4u);
    EXPECT_EQ(path.pathCommands[0].kind, PathCommand::Kind::MoveTo);
    EXPECT_EQ(path.pathCommands[1].kind, PathCommand::Kind::LineTo);
    // The points array holds a command's numbers in written order, so for ["lineTo", 3, 4] index 1
    // is the 4. A curveTo fills six places, and index 5 below is its last number, 10.
    EXPECT_EQ(path.pathCommands[1].points[1], 4);
    EXPECT_EQ(path.pathCommands[2].kind, PathCommand::Kind::CurveTo);
    EXPECT_EQ(path.pathCommands[2].points[5], 10);
    EXPECT_EQ(path.pathCommands[3].kind, PathCommand::Kind::Close);
    EXPECT_FALSE(path.hasFill);

    const Shape& text = art.shapes[2];
    EXPECT_EQ(text.text, "Kelvit Belt");
    EXPECT_EQ(text.fontSize, 30);
    EXPECT_EQ(text.align, "center");
    EXPECT_EQ(text.width, 100);
    EXPECT_EQ(text.firstFrame, 1);
    // The span is the bare number 1 in a symbol of three frames, so the text is gone from frame 2
    // on.
    EXPECT_EQ(text.lastFrame, 1);
}

// --- Templates, families and inheritance -------------------------------------------------------------

TEST(AssetLibrary, FamiliesExpandTemplatesOncePerRow)
{
    // The raw string needs its own delimiter, json, because the template text contains a closing
    // parenthesis followed by a quote, in "(${key})", which would end a plain raw string early.
    // The rows cover a value left to its default, a default overridden, a number as a value, and a
    // family that renames its symbols.
    auto library = loadValid(R"json({
      "symbols": [{"name": "capsule_shell", "shapes": [{"type": "hit", "width": 40, "height": 40}]}],
      "templates": [{
        "name": "capsule", "params": ["key", "color", "label", "part"],
        "defaults": {"label": "Kelvit ${key}", "part": "capsule_shell"},
        "symbol": {
          "name": "${key}", "frames": 6, "labels": {"ready": 6}, "stops": ["ready"],
          "shapes": [{"type": "ellipse", "width": 40, "height": 40, "fill": "${color}", "stroke": "${color}80"},
                     {"type": "text", "text": "${label} costs $$5 (${key})"}],
          "placements": [{"name": "shell_${key}", "class": "${part}", "span": [1, 6]}]}}],
      "families": [
        {"template": "capsule", "rows": [
          {"key": "alpha", "color": "#ff0000"},
          {"key": "beta", "color": "#00ff00", "label": "Beta", "part": "C"}]},
        {"template": "capsule", "name": "kelvitani_${key}", "rows": [{"key": 80, "color": "#0000ff"}]}]})json",
                             {"C"});
    ASSERT_TRUE(library);
    // The template names its symbol "${key}", which gives alpha and beta. The second family has a
    // name pattern of its own that takes precedence, so its row becomes kelvitani_80 and not 80.
    // The template itself does not appear among the names, and the list comes sorted.
    EXPECT_EQ(library->names(), (std::vector<std::string>{"alpha", "beta", "capsule_shell", "kelvitani_80"}));

    const Symbol& alpha = symbolOf(*library, "alpha");
    EXPECT_EQ(alpha.frameCount, 6);
    EXPECT_EQ(alpha.labels.at("ready"), 6);
    EXPECT_EQ(alpha.stopFrames, std::vector<int>{6});
    ASSERT_EQ(alpha.shapes.size(), 2u);
    EXPECT_EQ(alpha.shapes[0].fill.red, 1);
    EXPECT_EQ(alpha.shapes[0].fill.green, 0);
    // Placeholders may be part of a longer string: "${color}80" with "#ff0000" becomes
    // "#ff000080", a colour with alpha. The colour is therefore checked after the values are
    // filled in, not in the template.
    EXPECT_NEAR(alpha.shapes[0].stroke.alpha, 0x80 / 255.0, 1e-9);
    // Values go in as they are, in one pass: a placeholder inside a value is not expanded again.
    EXPECT_EQ(alpha.shapes[1].text, "Kelvit ${key} costs $5 (alpha)");
    ASSERT_EQ(alpha.placements.size(), 1u);
    EXPECT_EQ(alpha.placements[0].instanceName, "shell_alpha");
    // The row for alpha gives no part, so the default applies, and that default names an ordinary
    // symbol from the same text.
    EXPECT_EQ(alpha.placements[0].className, "capsule_shell");

    const Symbol& beta = symbolOf(*library, "beta");
    EXPECT_EQ(beta.shapes[0].fill.green, 1);
    // The row's own label replaces the default. In the template text, "$$" is the escape for a
    // single dollar sign, which is why "$$5" reads "$5".
    EXPECT_EQ(beta.shapes[1].text, "Beta costs $5 (beta)");
    EXPECT_EQ(beta.placements[0].className, "C");

    const Symbol& eighty = symbolOf(*library, "kelvitani_80");
    EXPECT_EQ(eighty.shapes[0].fill.blue, 1);
    EXPECT_EQ(eighty.placements[0].instanceName, "shell_80") << "a number parameter reads as its digits";
}

TEST(AssetLibrary, ExtendingSymbolInheritsAndOverrides)
{
    // The derived symbol stands before its base in the text, so this also shows that the order of
    // definition does not matter. Named placements match their base by instance name, and the
    // grandchild tests inheritance over two steps.
    auto library = loadValid(R"({"symbols": [
        {"name": "derived", "extends": "base", "frames": 8, "labels": {"ready": 8, "extra": 2},
         "placements": [{"name": "body", "class": "C", "x": 99}, {"class": "C", "depth": 10}, {"name": "new", "class": "C"}]},
        {"name": "base", "frames": 4, "labels": {"ready": 4, "start": 1}, "stops": [4],
         "shapes": [{"type": "rect", "width": 1, "height": 1}],
         "placements": [{"name": "body", "class": "C"}, {"name": "lamp", "class": "C", "span": [1, 2]}]},
        {"name": "grandchild", "extends": "derived", "shapes": [], "stops": []}]})", {"C"});
    ASSERT_TRUE(library);
    const Symbol& derived = symbolOf(*library, "derived");
    EXPECT_EQ(derived.frameCount, 8);
    // Labels are merged key by key: "start" stays from the base, "ready" moves from 4 to 8 and
    // "extra" is new.
    EXPECT_EQ(derived.labels, (std::map<std::string, int>{{"extra", 2}, {"ready", 8}, {"start", 1}}));
    // Stops are taken over as a whole when the symbol writes none. The base's stop is the number 4
    // and not the label, so it stays on 4 although "ready" has moved to 8.
    EXPECT_EQ(derived.stopFrames, std::vector<int>{4});
    ASSERT_EQ(derived.shapes.size(), 1u);
    EXPECT_EQ(derived.shapes[0].lastFrame, 8) << "an inherited shape without a span covers the new frame count";
    ASSERT_EQ(derived.placements.size(), 4u);
    // Merged order: body (replaced in place), lamp, then the new ones; unwritten depths are those positions.
    EXPECT_EQ(derived.placements[0].instanceName, "body");
    // The replacement keeps the base's first position, and with it the default depth 0, but its
    // content is the derived symbol's own.
    EXPECT_EQ(derived.placements[0].keyframes[0].transform.x, 99);
    EXPECT_EQ(derived.placements[1].instanceName, "lamp");
    // A span that the base did write is kept as it is; only unwritten ones stretch to the new
    // count of 8 frames.
    EXPECT_EQ(derived.placements[1].lastFrame, 2);
    // Merged positions are body 0, lamp 1, the unnamed placement 2 and new 3. The unnamed one has
    // a written depth of 10, so sorting by depth puts new, with depth 3, in front of it.
    EXPECT_EQ(derived.placements[2].instanceName, "new");
    EXPECT_EQ(derived.placements[3].depth, 10);

    const Symbol& grandchild = symbolOf(*library, "grandchild");
    EXPECT_EQ(grandchild.frameCount, 8);
    // An empty list is not the same as a missing one: writing "shapes": [] clears what was
    // inherited, while placements, left out here, come through with all four entries.
    EXPECT_TRUE(grandchild.shapes.empty());
    EXPECT_TRUE(grandchild.stopFrames.empty());
    EXPECT_EQ(grandchild.placements.size(), 4u);

    const Symbol& base = symbolOf(*library, "base");
    // Guards against merging into the base in place, which would give every other user of it the
    // derived symbol's frames and placements.
    EXPECT_EQ(base.frameCount, 4) << "the base is untouched";
    EXPECT_EQ(base.placements.size(), 2u);
}

// Two ways for a class to come from outside the text: as a name that may be placed but has no
// symbol, and as a symbol added after loading.
TEST(AssetLibrary, KnownClassesMayBePlacedAndAddReplacesBySymbolName)
{
    std::string text = R"({"symbols": [{"name": "screen", "placements": [{"class": "belt_vortan"}]}]})";
    // The same text first without the class, to show that it is the list of known classes that
    // makes the second load succeed.
    EXPECT_TRUE(load(text).isError());
    auto library = loadValid(text, {"belt_vortan"});
    ASSERT_TRUE(library);
    EXPECT_EQ(library->find("belt_vortan"), nullptr) << "a known class is not a symbol";

    Symbol replacement;
    replacement.name = "screen";
    replacement.frameCount = 3;
    // The library already holds a "screen" loaded from the text, so adding another one has to take
    // its place. The size staying at 1 and the frame count becoming 3 show that it neither adds a
    // second entry nor keeps the old one.
    library->add(replacement);
    EXPECT_EQ(library->size(), 1u);
    EXPECT_EQ(library->find("screen")->frameCount, 3);
}

// --- Directories -------------------------------------------------------------------------------------

namespace {

/// A fresh folder under the system's temporary directory, removed with everything in it.
class TemporaryFolder {
public:
    // The random suffix keeps tests that run at the same time, or leftovers of an earlier run,
    // from sharing a folder, which would mix foreign JSON files into the load.
    TemporaryFolder()
    {
        std::random_device seed;
        m_path = std::filesystem::temp_directory_path() / ("kb-assets-" + std::to_string(seed()));
        std::filesystem::create_directories(m_path);
    }
    ~TemporaryFolder()
    {
        // The overload with an error code is used because the other one can throw, and an
        // exception leaving a destructor ends the program. A folder that can't be removed is
        // simply left behind.
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }

    void write(const std::string& name, const std::string& text) const
    {
        // The stream is a temporary, so it is flushed and closed at the end of this statement and
        // the loader sees the full text. Binary mode stops line ends from being translated, which
        // keeps the file equal to the string the expected positions were counted in.
        std::ofstream(m_path / name, std::ios::binary) << text;
    }
    std::string path() const { return m_path.string(); }
    // Only builds the path and creates nothing, so it also serves for names that must not exist.
    // Tests compare the start of a loader message with this string, which works because both join
    // folder and file name in the same form.
    std::string file(const std::string& name) const { return (m_path / name).string(); }

private:
    std::filesystem::path m_path;
};

} // namespace

// Templates, families and symbols are spread so that the first file depends on both later ones.
// Resolving names file by file would fail on the first, so the load passes only when names are
// looked up across the whole folder.
TEST(AssetLibrary, LoadsEveryJsonFileOfAFolder)
{
    TemporaryFolder folder;
    // The family comes before its template in name order, and a symbol places one from a later file.
    folder.write("10-items.json", R"({"families": [{"template": "capsule", "rows": [{"key": "a"}, {"key": "b"}]}],
                                      "symbols": [{"name": "shelf", "placements": [{"class": "lamp"}]}]})");
    folder.write("20-templates.json", R"({"templates": [{"name": "capsule", "params": ["key"],
                                          "symbol": {"name": "item_${key}", "placements": [{"class": "lamp"}]}}]})");
    folder.write("30-parts.json", R"({"symbols": [{"name": "lamp"}]})");
    // The content is not JSON, so the load would fail if files were not chosen by their extension.
    folder.write("notes.txt", "not a library file {");
    // A directory with a matching name. It has to be passed over, as trying to read it as a
    // library file would turn the load into an error.
    std::filesystem::create_directories(folder.file("sub.json"));

    AssetLoadResult result = AssetLibrary::loadDirectory(folder.path());
    ASSERT_FALSE(result.isError()) << result.error;
    // Two symbols from the family's rows and two written out. The list is sorted by name and not
    // by the file they came from.
    EXPECT_EQ(result.library->names(), (std::vector<std::string>{"item_a", "item_b", "lamp", "shelf"}));
}

TEST(AssetLibrary, FolderErrorsNameTheFiles)
{
    // The names in a row are bare file names; the paths in the messages are only known once the
    // row's temporary folder exists, so they are put together inside the loop.
    struct FolderCase {
        const char* name;
        std::vector<std::pair<std::string, std::string>> files;
        std::string expectedFile; ///< The message starts with this file's path.
        std::string problem;
    };
    const FolderCase cases[] = {
        {"duplicate across files",
         {{"a.json", R"({"symbols": [{"name": "lamp"}]})"}, {"b.json", R"({"symbols": [{"name": "lamp"}]})"}},
         "b.json", "symbol 'lamp': already defined in "},
        {"malformed second file", {{"a.json", R"({"symbols": []})"}, {"b.json", "{\n\n  ]"}}, "b.json", ":3:3: malformed JSON"},
        {"number too large in the second file",
         {{"a.json", R"({"symbols": []})"}, {"b.json", R"({"symbols": [{"name": "lamp", "frames": 1e400}]})"}}, "b.json",
         ": symbol 'lamp': frames: the number 1e400 is too large"},
        {"template defined twice",
         {{"a.json", R"({"templates": [{"name": "t", "params": [], "symbol": {"name": "x"}}]})"},
          {"b.json", R"({"templates": [{"name": "t", "params": [], "symbol": {"name": "y"}}]})"}},
         "b.json", "template 't': already defined in "},
        {"template in another file",
         {{"a.json", R"({"templates": [{"name": "t", "params": ["c"], "symbol": {"name": "x", "shapes": [{"type": "rect", "width": 1, "height": 1, "fill": "${c}"}]}}]})"},
          {"b.json", R"({"families": [{"template": "t", "rows": [{"c": "pink"}]}]})"}},
         "b.json", "symbol 'x' (families[0].rows[0] of template 't' in "},
    };
    for (const FolderCase& row : cases) {
        SCOPED_TRACE(row.name);
        // A new folder for each row, removed at the end of the pass, so that files of one case
        // can't cause or hide a fault in the next.
        TemporaryFolder folder;
        for (const auto& [name, text] : row.files)
            folder.write(name, text);
        AssetLoadResult result = AssetLibrary::loadDirectory(folder.path());
        ASSERT_TRUE(result.isError());
        EXPECT_EQ(result.error.rfind(folder.file(row.expectedFile), 0), 0u) << result.error;
        EXPECT_NE(result.error.find(row.problem), std::string::npos) << result.error;
        // The messages that involve a second file name it as well.
        if (row.problem.find(" in ") != std::string::npos) {
            // Three of the five rows have a problem text containing " in ", which announces a
            // second file. That file is a.json in all three, and its path differs on each run, so
            // it can't be written into the table.
            EXPECT_NE(result.error.find(folder.file("a.json")), std::string::npos) << result.error;
        }
    }
}

// The two cases are kept apart on purpose: a path that is not there points to a wrong setting and
// is reported, while a folder without library files is a valid library of size 0.
TEST(AssetLibrary, MissingFolderIsAnErrorAndAnEmptyFolderAnEmptyLibrary)
{
    TemporaryFolder folder;
    // The path lies inside the fresh folder and was never created, so it is sure not to exist.
    AssetLoadResult missing = AssetLibrary::loadDirectory(folder.file("nothing-here"));
    ASSERT_TRUE(missing.isError());
    EXPECT_EQ(missing.error.rfind(folder.file("nothing-here") + ": not a directory", 0), 0u) << missing.error;

    AssetLoadResult empty = AssetLibrary::loadDirectory(folder.path());
    ASSERT_FALSE(empty.isError()) << empty.error;
    EXPECT_EQ(empty.library->size(), 0u);
}

TEST(AssetLibrary, ShippedClipsLoadWithAnAppRoot)
{
    // KELVITBELT_SOURCE_DIR has to be defined for this test when it is compiled. An absolute path
    // keeps the test independent of the directory it is started from.
    AssetLoadResult result = AssetLibrary::loadDirectory(std::string(KELVITBELT_SOURCE_DIR) + "/assets/clips");
    ASSERT_FALSE(result.isError()) << result.error;
    const Symbol* root = result.library->find("AppRoot");
    // Fatal, because the next check reads through the pointer.
    ASSERT_NE(root, nullptr);
    // Tied to the real content of the clips folder: adding a frame to this symbol means changing
    // the number here as well.
    EXPECT_EQ(root->frameCount, 2) << "the start screen and the main screen";
}
