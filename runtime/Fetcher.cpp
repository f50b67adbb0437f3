// File fetch: path confinement, the background read and the hand-over of the result to the main loop.
#include "runtime/Fetcher.h"

#include "runtime/EventLoop.h"
#include "runtime/RegularFileReader.h"

#include <cassert>
#include <cerrno>
#include <string_view>
#include <system_error>

namespace kb {

static Fetcher*& currentSlot()
{
    static Fetcher* s_current = nullptr;
    return s_current;
}

Fetcher::Fetcher(std::string assetRoot) : m_assetRoot(std::move(assetRoot)) { currentSlot() = this; }

Fetcher::~Fetcher()
{
    if (currentSlot() == this)
        currentSlot() = nullptr;
}

Fetcher& Fetcher::current()
{
    assert(currentSlot() && "a Fetcher must exist");
    return *currentSlot();
}

bool Fetcher::hasCurrent() { return currentSlot() != nullptr; }

std::string Fetcher::checkPath(const std::string& path)
{
    if (path.empty())
        return "Fetcher: empty path";
    if (path.find('\0') != std::string::npos)
        return "Fetcher: path contains a NUL byte";
    if (path.find('\\') != std::string::npos)
        return "Fetcher: path contains a backslash: '" + path + "'";
    if (path.front() == '/')
        return "Fetcher: absolute path escapes the asset root: '" + path + "'";
    // Component by component: "." and empty ones name nothing, ".." is refused, and the first that names
    // something must be the asset folder, with something inside it after that.
    bool inAssets = false;
    bool insideAssets = false;
    std::size_t begin = 0;
    while (begin <= path.size()) {
        std::size_t end = path.find('/', begin);
        if (end == std::string::npos)
            end = path.size();
        std::string_view component(path.data() + begin, end - begin);
        begin = end + 1;
        if (component == "..")
            return "Fetcher: path escapes the asset root: '" + path + "'";
        if (component.empty() || component == ".")
            continue;
        if (!inAssets && component != ASSET_FOLDER)
            return "Fetcher: path is not under " + std::string(ASSET_FOLDER) + "/: '" + path + "'";
        insideAssets = inAssets;
        inAssets = true;
    }
    if (!insideAssets)
        return "Fetcher: path is not under " + std::string(ASSET_FOLDER) + "/: '" + path + "'";
    return {};
}

static std::string systemErrorText(int error) { return std::system_category().message(error); }

static std::string tooLargeText()
{
    return "file too large (limit " + std::to_string(Fetcher::MAX_FILE_BYTES) + " bytes)";
}

// Runs on a worker thread. Only a regular file within the size limit is read (see readRegularFile).
static FetchResult readWholeFile(const std::string& fullPath)
{
    auto bytes = std::make_shared<Bytes>();
    RegularFileRead read = readRegularFile(fullPath, Fetcher::MAX_FILE_BYTES, *bytes);
    switch (read.status) {
    case RegularFileStatus::Read:
        return {std::move(bytes), {}};
    case RegularFileStatus::NotRegular:
        return {nullptr, "not a regular file"};
    case RegularFileStatus::TooLarge:
        return {nullptr, tooLargeText()};
    case RegularFileStatus::OpenFailed:
    case RegularFileStatus::StatFailed:
    case RegularFileStatus::ReadFailed:
        break;
    }
    return {nullptr, systemErrorText(read.error)};
}

FetchStart Fetcher::start(const std::string& path, std::function<void(FetchResult)> onDone)
{
    if (std::string error = checkPath(path); !error.empty())
        return {nullptr, std::move(error)};

    auto request = std::make_shared<FetchRequest>();
    std::weak_ptr<FetchRequest> weakRequest = request;
    std::string fullPath = m_assetRoot.empty() ? path : m_assetRoot + "/" + path;
    // The result or the job's failure, delivered only while the request is kept and not cancelled.
    auto deliver = [weakRequest, onDone = std::move(onDone)](FetchResult result) {
        auto request = weakRequest.lock();
        if (!request || request->isCancelled())
            return;
        onDone(std::move(result));
    };
    EventLoop::current().runInBackground(
        [fullPath = std::move(fullPath), deliver]() {
            auto result = std::make_shared<FetchResult>(readWholeFile(fullPath));
            return EventLoop::Continuation([deliver, result] { deliver(std::move(*result)); });
        },
        [deliver](const std::string& error) { deliver(FetchResult{nullptr, error}); }, m_latencyMs);
    return {std::move(request), {}};
}

} // namespace kb
