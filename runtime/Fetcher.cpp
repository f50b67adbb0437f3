// File fetch: path confinement, the background read and the hand-over of the result to the main loop.
#include "runtime/Fetcher.h"

#include "runtime/EventLoop.h"

#include <cassert>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <string_view>
#include <system_error>
#include <unistd.h>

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

// Runs on a worker thread. The file is opened without blocking (a FIFO in its place would otherwise hold the
// worker until a writer came) and read only when it is a regular file within the size limit; a file that
// grows past the limit while it is read is refused too.
static FetchResult readWholeFile(const std::string& fullPath)
{
    int descriptor = ::open(fullPath.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (descriptor < 0)
        return {nullptr, systemErrorText(errno)};
    struct stat status {};
    if (::fstat(descriptor, &status) != 0) {
        FetchResult failed{nullptr, systemErrorText(errno)};
        ::close(descriptor);
        return failed;
    }
    if (!S_ISREG(status.st_mode)) {
        ::close(descriptor);
        return {nullptr, "not a regular file"};
    }
    if (status.st_size > Fetcher::MAX_FILE_BYTES) {
        ::close(descriptor);
        return {nullptr, tooLargeText()};
    }
    auto bytes = std::make_shared<Bytes>();
    bytes->reserve(static_cast<std::size_t>(status.st_size));
    std::uint8_t buffer[64 * 1024];
    for (;;) {
        ssize_t count = ::read(descriptor, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0) {
            FetchResult failed{nullptr, systemErrorText(errno)};
            ::close(descriptor);
            return failed;
        }
        if (count == 0)
            break;
        if (bytes->size() + static_cast<std::size_t>(count) > static_cast<std::size_t>(Fetcher::MAX_FILE_BYTES)) {
            ::close(descriptor);
            return {nullptr, tooLargeText()};
        }
        bytes->insert(bytes->end(), buffer, buffer + count);
    }
    ::close(descriptor);
    return {std::move(bytes), {}};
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
