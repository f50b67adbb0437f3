// File fetch: path confinement, the background read and the hand-over of the result to the main loop.
#include "runtime/Fetcher.h"

#include "runtime/EventLoop.h"

#include <cassert>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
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
    std::size_t begin = 0;
    while (begin <= path.size()) {
        std::size_t end = path.find('/', begin);
        if (end == std::string::npos)
            end = path.size();
        if (path.compare(begin, end - begin, "..") == 0)
            return "Fetcher: path escapes the asset root: '" + path + "'";
        begin = end + 1;
    }
    return {};
}

static std::string systemErrorText(int error) { return std::system_category().message(error); }

// Runs on a worker thread.
static FetchResult readWholeFile(const std::string& fullPath)
{
    int descriptor = ::open(fullPath.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return {nullptr, systemErrorText(errno)};
    auto bytes = std::make_shared<Bytes>();
    struct stat status {};
    if (::fstat(descriptor, &status) == 0 && status.st_size > 0)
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
    EventLoop::current().runInBackground(
        [fullPath = std::move(fullPath), weakRequest, onDone = std::move(onDone)]() mutable {
            auto result = std::make_shared<FetchResult>(readWholeFile(fullPath));
            return std::function<void()>([weakRequest, onDone = std::move(onDone), result] {
                auto request = weakRequest.lock();
                if (!request || request->isCancelled())
                    return;
                onDone(std::move(*result));
            });
        },
        m_latencyMs);
    return {std::move(request), {}};
}

} // namespace kb
