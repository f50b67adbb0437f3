// Loading time of a generated clip library of 3,000 symbols: mostly family rows of a few templates, plus
// plain symbols, each with a few shapes and placed children. The target is 50 ms for the whole load. Large
// libraries of 60,000 and 150,000 written-out symbols show that the load grows linearly with the symbols.
#include "runtime/AssetLibrary.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

using namespace kb;

namespace {

constexpr int TEMPLATE_COUNT = 10;
constexpr int ROWS_PER_FAMILY = 290;
constexpr int PLAIN_SYMBOL_COUNT = 100; // 10 * 290 + 100 = 3,000 symbols.

// JSON of one plain symbol. It refers only to "Widget" or to the part one index below: part_0 and
// part_50 place Widget, part_49 places part_48. Any count of parts generated from 0 upwards is
// therefore complete in itself.
std::string plainSymbol(int index)
{
    std::string name = "part_" + std::to_string(index);
    // Chains of 50 parts, each placing the one before: deep nesting, within the library's bound.
    std::string child = index % 50 > 0 ? "part_" + std::to_string(index - 1) : "Widget";
    // The raw string is closed and reopened around each inserted value. The stops give frame 1 as
    // a number and frame 3 through its label "lit", so both spellings occur in each part.
    return R"({"name": ")" + name + R"(", "frames": 4, "labels": {"idle": 1, "lit": 3}, "stops": [1, "lit"],
      "shapes": [
        {"type": "rect", "x": 0, "y": 0, "width": 60, "height": 24, "radius": 6, "fill": "#203040", "stroke": "#ffffff80"},
        {"type": "text", "text": "Part )" + std::to_string(index) + R"(", "y": 18, "width": 60, "align": "center", "fontSize": 12, "fill": "#ffffff"},
        {"type": "hit", "width": 60, "height": 24}],
      "placements": [
        {"name": "inner", "class": ")" + child + R"(", "x": 4, "y": 4, "scaleX": 0.5, "scaleY": 0.5},
        {"name": "glow", "class": "Widget", "span": [3, 4], "alpha": 0.5,
         "keyframes": [{"frame": 3, "tween": true}, {"frame": 4, "alpha": 1}]}]})";
}

// JSON of one template. C++ leaves the ${...} marks as they are, for the loader to fill from a
// family row: in template 2 the row with key k4 gives the name capsule_2_k4, and having no title
// of its own it takes the default "Kelvit".
std::string templateText(int index)
{
    std::string name = "capsule_" + std::to_string(index);
    // The "shell" child places the part with the template's own index, so PLAIN_SYMBOL_COUNT must
    // not be smaller than TEMPLATE_COUNT. The path fill appends an alpha of 80 to the row's
    // colour, which therefore has to be exactly # and six digits.
    return R"({"name": ")" + name + R"(", "params": ["key", "color", "title"], "defaults": {"title": "Kelvit"},
      "symbol": {"name": ")" + name + R"(_${key}", "frames": 12, "labels": {"ready": 1, "spin": 2, "done": 12},
        "stops": ["ready", "done"],
        "shapes": [
          {"type": "ellipse", "x": -30, "y": -30, "width": 60, "height": 60, "fill": "${color}", "stroke": "#000000", "strokeWidth": 2},
          {"type": "path", "commands": [["moveTo", -30, 0], ["curveTo", -10, -20, 10, -20, 30, 0], ["lineTo", 0, 30], ["close"]],
           "fill": "${color}80"},
          {"type": "text", "text": "${title} ${key}", "y": 44, "width": 60, "align": "center", "fontSize": 14},
          {"type": "hit", "x": -30, "y": -30, "width": 60, "height": 60}],
        "placements": [
          {"name": "shell", "class": "part_)" + std::to_string(index) + R"(", "x": -30, "y": -12},
          {"name": "lamp_${key}", "class": "Widget", "span": [2, 12],
           "keyframes": [{"frame": 2, "rotation": 0, "tween": true}, {"frame": 7, "rotation": 180, "tween": true},
                         {"frame": 12, "rotation": 360}]},
          {"name": "badge", "class": "part_0", "depth": -1, "visible": false}]}})";
}

// One family: ROWS_PER_FAMILY rows for the template of the same index. The generator is passed by
// reference and takes one draw per row, so each family continues the sequence where the last one
// stopped instead of repeating its colours.
std::string familyText(int index, std::mt19937& random)
{
    std::string rows;
    for (int row = 0; row < ROWS_PER_FAMILY; ++row) {
        // Room for #, six hex digits and the terminator. The mask keeps the number to six digits,
        // and a small one is padded with zeros: 255 becomes #0000ff.
        char color[8];
        std::snprintf(color, sizeof color, "#%06x", static_cast<unsigned>(random() & 0xffffff));
        // Rows 0, 3, 6 and so on to 288 bring their own title, 97 of the 290; the other 193 leave
        // it to the template's default.
        rows += std::string(row ? ",\n" : "") + R"({"key": "k)" + std::to_string(row) + R"(", "color": ")" + color + "\"" +
                (row % 3 == 0 ? R"(, "title": "Kelvitani")" : "") + "}";
    }
    // Keys k0 to k289 repeat in every family, but the symbol names stay distinct because the
    // template's name is part of them.
    return R"({"template": "capsule_)" + std::to_string(index) + R"(", "rows": [)" + rows + "]}";
}

/// The generated library as files: parts, templates and families, one file per kind and per family.
std::vector<std::pair<std::string, std::string>> libraryFiles()
{
    // The fixed seed gives the same text on every run, so timings can be compared between runs.
    std::mt19937 random(2024);
    std::vector<std::pair<std::string, std::string>> files;
    std::string parts;
    for (int index = 0; index < PLAIN_SYMBOL_COUNT; ++index)
        parts += (index ? ",\n" : "") + plainSymbol(index);
    // The number prefixes make the files sort by name as parts, templates, families.
    files.emplace_back("00-parts.json", R"({"symbols": [)" + parts + "]}");
    std::string templates;
    for (int index = 0; index < TEMPLATE_COUNT; ++index)
        templates += (index ? ",\n" : "") + templateText(index);
    files.emplace_back("01-templates.json", R"({"templates": [)" + templates + "]}");
    for (int index = 0; index < TEMPLATE_COUNT; ++index)
        files.emplace_back("10-family-" + std::to_string(index) + ".json",
                           R"({"families": [)" + familyText(index, random) + "]}");
    return files;
}

/// Everything in one document, for loadText.
std::string libraryText()
{
    std::string symbols, templates, families;
    // Same seed and same order of draws as in libraryFiles, so both forms hold the same symbols
    // with the same colours. An extra draw in only one of them would end that.
    std::mt19937 random(2024);
    for (int index = 0; index < PLAIN_SYMBOL_COUNT; ++index)
        symbols += (index ? ",\n" : "") + plainSymbol(index);
    for (int index = 0; index < TEMPLATE_COUNT; ++index) {
        templates += (index ? ",\n" : "") + templateText(index);
        families += (index ? ",\n" : "") + familyText(index, random);
    }
    return R"({"symbols": [)" + symbols + R"(], "templates": [)" + templates + R"(], "families": [)" + families + "]}";
}

/// `count` symbols written out one by one, without families: the cost of the text itself.
std::string plainLibraryText(int count = TEMPLATE_COUNT * ROWS_PER_FAMILY + PLAIN_SYMBOL_COUNT)
{
    // With the default count this writes 10 * 290 + 100 = 3,000 symbols, as many as the families
    // yield, so the two text loads can be set side by side.
    std::string symbols;
    for (int index = 0; index < count; ++index)
        symbols += (index ? ",\n" : "") + plainSymbol(index);
    return R"({"symbols": [)" + symbols + "]}";
}

// The one class the generated symbols place without defining it; each load is told that it exists.
const std::vector<std::string> KNOWN_CLASSES = {"Widget"};

// Called after the timed loop with the last result. A failed load marks the benchmark as skipped,
// and the library is touched only once an error is ruled out.
void checkLoaded(benchmark::State& state, const AssetLoadResult& result, std::size_t textBytes)
{
    if (result.isError()) {
        state.SkipWithError(result.error.c_str());
        return;
    }
    state.counters["symbols"] = static_cast<double>(result.library->size());
    state.counters["KiB"] = static_cast<double>(textBytes) / 1024;
}

} // namespace

static void BM_LoadDirectory(benchmark::State& state)
{
    // The random number keeps runs that go on at the same time out of each other's folders.
    std::filesystem::path folder = std::filesystem::temp_directory_path() / ("kb-bench-assets-" + std::to_string(std::random_device()()));
    std::filesystem::create_directories(folder);
    std::size_t bytes = 0;
    for (const auto& [name, text] : libraryFiles()) {
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the first load. Binary mode writes the bytes unchanged, which keeps `bytes` equal to
        // what is on disk.
        std::ofstream(folder / name, std::ios::binary) << text;
        bytes += text.size();
    }
    // Kept outside the loop so that checkLoaded can read the last load. Each assignment replaces
    // the previous library, and letting go of it counts towards the time.
    AssetLoadResult result;
    for (auto _ : state) {
        result = AssetLibrary::loadDirectory(folder.string(), KNOWN_CLASSES);
        benchmark::DoNotOptimize(result.library.get());
    }
    checkLoaded(state, result, bytes);
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_LoadDirectory)->Unit(benchmark::kMillisecond);

static void BM_LoadTextWithFamilies(benchmark::State& state)
{
    // Built before the loop, so generating the text is not timed.
    std::string text = libraryText();
    AssetLoadResult result;
    for (auto _ : state) {
        result = AssetLibrary::loadText(text, "library.json", KNOWN_CLASSES);
        benchmark::DoNotOptimize(result.library.get());
    }
    checkLoaded(state, result, text.size());
}
BENCHMARK(BM_LoadTextWithFamilies)->Unit(benchmark::kMillisecond);

static void BM_LoadTextWrittenOut(benchmark::State& state)
{
    std::string text = plainLibraryText();
    AssetLoadResult result;
    for (auto _ : state) {
        result = AssetLibrary::loadText(text, "library.json", KNOWN_CLASSES);
        benchmark::DoNotOptimize(result.library.get());
    }
    checkLoaded(state, result, text.size());
}
BENCHMARK(BM_LoadTextWrittenOut)->Unit(benchmark::kMillisecond);

static void BM_LoadLargeLibrary(benchmark::State& state)
{
    // The symbol count is the value given to Arg at the registration below.
    std::string text = plainLibraryText(static_cast<int>(state.range(0)));
    AssetLoadResult result;
    for (auto _ : state) {
        result = AssetLibrary::loadText(text, "library.json", KNOWN_CLASSES);
        benchmark::DoNotOptimize(result.library.get());
    }
    checkLoaded(state, result, text.size());
}
// Linear growth shows as a time ratio of about 150,000 / 60,000 = 2.5. Chains end at 50 parts
// whatever the count, so the larger library is longer but not more deeply nested.
BENCHMARK(BM_LoadLargeLibrary)->Arg(60000)->Arg(150000)->Unit(benchmark::kMillisecond);
