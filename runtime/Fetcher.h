// File fetch: a file under the asset root, read as raw bytes in the background, the result posted to the loop.
#pragma once

#include "runtime/Mp3Decoder.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace kb {

struct FetchResult {
    SharedBytes bytes;     ///< Set on success.
    /// On failure: the system's error text ("No such file or directory"), "not a regular file", or
    /// "file too large (limit <bytes> bytes)".
    std::string errorText;
    bool isError() const { return !bytes; }
};

/// One running fetch. Cancelling it (or dropping every reference) means its result is never delivered.
class FetchRequest {
public:
    void cancel() { m_cancelled = true; }
    bool isCancelled() const { return m_cancelled; }

private:
    bool m_cancelled = false;
};

struct FetchStart {
    std::shared_ptr<FetchRequest> request; ///< Set when the fetch started.
    std::string error;                     ///< Why it did not start: "path escapes the asset root", ...
    bool isError() const { return !request; }
};

/// Reads files of the asset folder. Paths are relative to the fetcher's root, the folder that holds assets/,
/// and read "assets/sound/x.mp3"; only paths inside assets/ may be fetched. An empty path, a ".." component,
/// an absolute path, a backslash, a NUL byte or a path outside assets/ fails to start. The file is read on a
/// worker of the current EventLoop; what is not a regular file (a FIFO, a device, a folder) and a file over
/// MAX_FILE_BYTES are results with an error text of their own, as is a read that failed. The result runs on
/// the main thread inside the handler boundary, never during start(). Headless it lands on the next turn of
/// the loop at the same virtual time, plus the latency set for tests. The fetcher made last (and not yet
/// destroyed) is current.
class Fetcher {
public:
    /// The folder under the root that holds every file a fetch may read.
    static constexpr const char* ASSET_FOLDER = "assets";
    /// The largest file a fetch reads: 64 MiB, far above any sound of the app (a minute of 44.1 kHz stereo
    /// WAV is about 10 MiB), and low enough that a link to a huge or endless file cannot exhaust memory.
    static constexpr std::int64_t MAX_FILE_BYTES = std::int64_t(64) * 1024 * 1024;

    explicit Fetcher(std::string assetRoot);
    ~Fetcher();
    static Fetcher& current();
    static bool hasCurrent();

    const std::string& assetRoot() const { return m_assetRoot; }
    /// Extra virtual time before a result lands (tests of loads that end late).
    void setLatencyMs(std::int64_t latencyMs) { m_latencyMs = latencyMs; }

    /// Starts reading `path`. Keep the returned request: once it is cancelled or no longer referenced, `onDone`
    /// never runs. A missing or unreadable file is delivered as a result with the system's error text.
    [[nodiscard]] FetchStart start(const std::string& path, std::function<void(FetchResult)> onDone);

    /// Why `path` may not be fetched, or empty when it may.
    static std::string checkPath(const std::string& path);

private:
    std::string m_assetRoot;
    std::int64_t m_latencyMs = 0;
};

} // namespace kb
