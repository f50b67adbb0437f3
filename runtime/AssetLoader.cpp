// The loader: expands families over every file's templates, then checks and builds the whole library.
#include "runtime/AssetLoader.h"

#include "runtime/AssetError.h"
#include "runtime/AssetLibrary.h"
#include "runtime/AssetSymbolBuilder.h"
#include "runtime/AssetTemplate.h"

#include <unordered_map>
#include <unordered_set>

namespace kb {

// Collects the parsed files and turns them into one library. `addFile` only reads and stores; the
// checks between files wait for `finish`, which expands families, refuses duplicate names,
// flattens the symbols, checks placed classes, cycles and depth, and only then builds. From
// expansion on, symbols are referred to by their index in one list, which the builder, the name
// map and PlacementChecker share. The first fault throws and ends the load.
void AssetLoader::addFile(const std::string& text, const std::string& fileName)
{
    m_files.push_back(AssetFileReader::read(text, fileName));
}

std::vector<SymbolSource> AssetLoader::expandSymbols() const
{
    // Filled from all files before any family is expanded, so a family may use a template from a
    // later file. The pointers refer into `m_files`, which does not change during this const
    // method.
    std::unordered_map<std::string, const TemplateSource*> templates;
    std::size_t symbolCount = 0;
    for (const AssetFileContent& file : m_files) {
        symbolCount += file.symbols.size();
        for (const FamilySource& family : file.families)
            symbolCount += family.rows.size();
        for (const TemplateSource& templ : file.templates) {
            // `emplace` leaves an existing entry alone, so `existing` is the first definition and
            // the message can name its file.
            auto [existing, isNew] = templates.emplace(templ.name, &templ);
            if (!isNew)
                throw AssetError(templ.file + ": template '" + templ.name + "': already defined in " + existing->second->file);
        }
    }
    std::vector<SymbolSource> symbols;
    symbols.reserve(symbolCount);
    for (const AssetFileContent& file : m_files) {
        symbols.insert(symbols.end(), file.symbols.begin(), file.symbols.end());
        for (const FamilySource& family : file.families) {
            auto templ = templates.find(family.templateName);
            if (templ == templates.end())
                throw AssetError(family.file + ": families[" + std::to_string(family.index) + "].template: unknown template '" +
                                 family.templateName + "'");
            // One symbol for each row: a file with 3 symbols and a family of 4 rows adds 7.
            for (std::size_t row = 0; row < family.rows.size(); ++row)
                symbols.push_back(instantiateTemplate(*templ->second, family, static_cast<int>(row)));
        }
    }
    return symbols;
}

static std::string originText(const SymbolSource& symbol)
{
    return symbol.file + (symbol.origin.empty() ? "" : " (" + symbol.origin + ")");
}

static const std::vector<PlacementSource>& placementsOf(const SymbolSource& symbol)
{
    // Static, so the reference returned for a symbol without placements stays valid after the
    // call.
    static const std::vector<PlacementSource> none;
    return symbol.placements ? *symbol.placements : none;
}

namespace {

std::string placementField(const PlacementSource& placement)
{
    std::string field = "placements[" + std::to_string(placement.index) + "].class";
    if (!placement.inheritedFrom.empty())
        field += " (inherited from '" + placement.inheritedFrom + "')";
    return field;
}

/// Walks the symbols through their placements, without recursion, to find a clip that would contain itself (a
/// symbol placing, through its children, a symbol that places it) and nesting deeper than the library allows.
class PlacementChecker {
public:
    // Keeps references to the builder and the map, so both must outlive the checker. Levels start
    // at 1, the right value for a symbol that places no other library symbol.
    PlacementChecker(const AssetSymbolBuilder& builder, const std::unordered_map<std::string, std::size_t>& indexByName,
                     std::size_t count)
        : m_builder(builder), m_indexByName(indexByName), m_state(count, State::Unvisited), m_levels(count, 1)
    {
    }

    void check(std::size_t start)
    {
        // States persist between calls, so a symbol reached from an earlier start is not walked
        // again and each placement is followed once overall.
        if (m_state[start] != State::Unvisited)
            return;
        enter(start);
        while (!m_path.empty()) {
            Step& step = m_path.back();
            const SymbolSource& symbol = m_builder.flattened(step.index);
            const std::vector<PlacementSource>& placements = placementsOf(symbol);
            // All placements are followed, so this symbol's level count is final and can be passed
            // to the symbol that led here.
            if (step.next == placements.size()) {
                std::size_t done = step.index;
                m_state[done] = State::Done;
                m_path.pop_back();
                if (!m_path.empty())
                    noteChild(m_path.back(), done);
                continue;
            }
            // `next` advances before the descent. When the child is done, `next - 1` is therefore
            // the placement that led to it, which `noteChild` uses for its message.
            const PlacementSource& placement = placements[step.next++];
            auto child = m_indexByName.find(placement.placement.className);
            // Classes outside the library have no placements to follow here and add no level.
            if (child == m_indexByName.end())
                continue;
            // Still on the path means it is an ancestor or the symbol itself, so following it
            // would never end.
            if (m_state[child->second] == State::OnPath)
                failCycle(symbol, placement, child->second);
            if (m_state[child->second] == State::Done)
                noteChild(step, child->second);
            else
                enter(child->second); // `step` is not used past here: the push may move it.
        }
    }

private:
    enum class State { Unvisited, OnPath, Done };
    struct Step {
        std::size_t index;
        std::size_t next = 0; ///< The next placement to follow.
    };

    void enter(std::size_t index)
    {
        m_state[index] = State::OnPath;
        m_path.push_back({index});
    }

    // The placement just followed from `parent` leads to `child`, whose levels are known.
    void noteChild(const Step& parent, std::size_t child)
    {
        // If A places B and B places C, C has 1 level, B 2 and A 3. With several children the
        // largest count wins, so a shallower one returns early.
        int levels = m_levels[child] + 1;
        if (levels <= m_levels[parent.index])
            return;
        m_levels[parent.index] = levels;
        // 64 levels pass; the first symbol to reach 65 throws.
        if (levels <= AssetLibrary::MAX_PLACEMENT_DEPTH)
            return;
        const SymbolSource& symbol = m_builder.flattened(parent.index);
        const PlacementSource& placement = placementsOf(symbol)[parent.next - 1];
        throw AssetError(symbol.prefix() + ": " + placementField(placement) + ": symbols placed inside one another nest deeper than " +
                         std::to_string(AssetLibrary::MAX_PLACEMENT_DEPTH) + " levels (through '" +
                         placement.placement.className + "')");
    }

    [[noreturn]] void failCycle(const SymbolSource& symbol, const PlacementSource& placement, std::size_t target)
    {
        std::string chain;
        bool isInCycle = false;
        // Steps before the target only lead to the cycle and are left out: with path M, A, B and B
        // placing A, the chain is "A > B > A".
        for (const Step& step : m_path) {
            isInCycle = isInCycle || step.index == target;
            if (isInCycle)
                chain += m_builder.flattened(step.index).name + " > ";
        }
        chain += m_builder.flattened(target).name;
        throw AssetError(symbol.prefix() + ": " + placementField(placement) + ": a clip would contain itself (" + chain + ")");
    }

    const AssetSymbolBuilder& m_builder;
    const std::unordered_map<std::string, std::size_t>& m_indexByName;
    std::vector<State> m_state;
    std::vector<int> m_levels; ///< Of a Done symbol: the levels of library symbols it nests, itself the first.
    std::vector<Step> m_path;
};

} // namespace

std::unique_ptr<AssetLibrary> AssetLoader::finish()
{
    std::vector<SymbolSource> sources = expandSymbols();
    std::unordered_map<std::string, std::size_t> indexByName;
    indexByName.reserve(sources.size());
    for (std::size_t index = 0; index < sources.size(); ++index) {
        // Covers plain symbols and those made from family rows alike, since both are in `sources`
        // by now.
        auto [existing, isNew] = indexByName.emplace(sources[index].name, index);
        if (!isNew)
            throw AssetError(sources[index].prefix() + ": already defined in " + originText(sources[existing->second]));
    }

    // Flattening precedes the class checks so that inherited placements are checked too, with the
    // base named in the message.
    AssetSymbolBuilder builder(sources);
    builder.flattenAll();
    std::unordered_set<std::string> known(m_knownClasses.begin(), m_knownClasses.end());
    for (std::size_t index = 0; index < sources.size(); ++index) {
        const SymbolSource& symbol = builder.flattened(index);
        for (const PlacementSource& placement : placementsOf(symbol)) {
            // A name that cannot be a class is left for the builder, which says so.
            const std::string& className = placement.placement.className;
            // A class is accepted when it is a library symbol or one of the caller's known
            // classes.
            if (indexByName.count(className) || known.count(className) || !AssetSymbolBuilder::isClassName(className))
                continue;
            throw AssetError(symbol.prefix() + ": " + placementField(placement) + ": unknown class '" + className + "'");
        }
    }
    PlacementChecker placements(builder, indexByName, sources.size());
    // Every symbol serves as a start, since one that no other places would not be reached
    // otherwise.
    for (std::size_t index = 0; index < sources.size(); ++index)
        placements.check(index);

    // Building comes last, so no Symbol is made from a cyclic or too deeply nested set. Duplicates
    // had to be refused earlier, because `add` would silently replace the first.
    auto library = std::make_unique<AssetLibrary>();
    for (std::size_t index = 0; index < sources.size(); ++index)
        library->add(builder.build(index));
    return library;
}

} // namespace kb
