// The clip library reader on arbitrary text: a library or an error that names the file, never a crash.
#include "runtime/AssetLibrary.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    kb::AssetLoadResult result = kb::AssetLibrary::loadText(text, "fuzz.json", {"Clip", "AppRoot"});
    if (result.isError() && result.error.empty())
        std::abort();
    return 0;
}
