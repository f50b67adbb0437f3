// The store reader on an arbitrary file in a temporary store folder: opened, read, changed and saved again.
// A file that is not a JSON object counts as empty and is moved aside, never lost.
#include "runtime/KeyValueStore.h"

#include "FuzzTemporaryFolder.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string folder = kb::fuzz::temporaryFolder() + "/stores";
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    std::filesystem::create_directories(folder);
    kb::KeyValueStore::setDirectory(folder);
    {
        std::ofstream file(folder + "/gameSettings.json", std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    auto store = kb::KeyValueStore::open("gameSettings");
    if (!store)
        std::abort();
    (void)store->get("gameSettings");
    store->set("fuzzed", true);
    store->flush();
    if (!store->asidePath().empty() && !std::filesystem::exists(store->asidePath()))
        std::abort(); // A corrupt file must be kept aside.
    return 0;
}
