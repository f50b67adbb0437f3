// The headless script parser on arbitrary text: a script or the first error, which names the file and line.
#include "runtime/platform/headless/ScriptParser.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    kb::ScriptParseResult result = kb::ScriptParser::parse(text, "fuzz.script");
    if (result.isError() && result.error.rfind("fuzz.script:", 0) != 0)
        std::abort();
    for (const kb::ScriptCommand& command : result.script.commands)
        (void)kb::toString(command.kind);
    return 0;
}
