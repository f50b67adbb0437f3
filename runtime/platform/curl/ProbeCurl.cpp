// The libcurl probe: one GET per send on a worker of the loop, aborted at once when a new send cancels it.
#include "runtime/Probe.h"

#include "runtime/EventLoop.h"

#include <curl/curl.h>

#include <atomic>
#include <mutex>

namespace kb {

namespace {

/// One GET in flight. The worker publishes its multi handle here so that cancel() can wake its poll.
struct CurlTransfer {
    std::atomic<bool> cancelled{false};
    std::mutex mutex;
    CURLM* multi = nullptr;

    void cancel()
    {
        cancelled = true;
        std::lock_guard lock(mutex);
        if (multi)
            curl_multi_wakeup(multi);
    }
};

/// The window app's probe; see Probe.
class CurlProbe final : public Probe {
public:
    CurlProbe(std::string url, long timeoutMs) : m_url(std::move(url)), m_timeoutMs(timeoutMs) {}
    ~CurlProbe() override { cancel(); }

    void send(std::function<void(bool ok)> onResult) override;
    void cancel() override;

private:
    std::string m_url;
    long m_timeoutMs;
    std::shared_ptr<CurlTransfer> m_transfer;
};

} // namespace

static std::size_t discardBody(char*, std::size_t size, std::size_t count, void*) { return size * count; }

static CURL* makeGetRequest(const std::string& url, long timeoutMs)
{
    CURL* easy = curl_easy_init();
    if (!easy)
        return nullptr;
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L); // Required off the main thread: no SIGALRM for timeouts.
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, discardBody);
    return easy;
}

static bool isSuccessStatus(long status) { return status > 0 && status < 400; }

// Runs on a worker thread; true for an HTTP answer below 400.
static bool performGet(const std::string& url, long timeoutMs, CurlTransfer& transfer)
{
    CURL* easy = makeGetRequest(url, timeoutMs);
    if (!easy)
        return false;
    CURLM* multi = curl_multi_init();
    if (!multi) {
        curl_easy_cleanup(easy);
        return false;
    }
    curl_multi_add_handle(multi, easy);
    {
        std::lock_guard lock(transfer.mutex);
        transfer.multi = multi;
    }
    bool finished = false;
    CURLcode outcome = CURLE_ABORTED_BY_CALLBACK;
    while (!transfer.cancelled) {
        int running = 0;
        if (curl_multi_perform(multi, &running) != CURLM_OK)
            break;
        int queued = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
            if (message->msg != CURLMSG_DONE)
                continue;
            finished = true;
            outcome = message->data.result;
        }
        if (finished || running == 0)
            break;
        // Woken early by curl_multi_wakeup when the request is cancelled.
        curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
    {
        std::lock_guard lock(transfer.mutex);
        transfer.multi = nullptr;
    }
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    curl_multi_remove_handle(multi, easy);
    curl_multi_cleanup(multi);
    curl_easy_cleanup(easy);
    return finished && outcome == CURLE_OK && isSuccessStatus(status);
}

void CurlProbe::send(std::function<void(bool ok)> onResult)
{
    cancel();
    if (m_url.empty())
        return;
    auto transfer = std::make_shared<CurlTransfer>();
    m_transfer = transfer;
    auto deliver = [transfer, onResult = std::move(onResult)](bool ok) {
        if (transfer->cancelled)
            return;
        transfer->cancelled = true; // Delivered once; a later cancel() has nothing to drop.
        onResult(ok);
    };
    EventLoop::current().runInBackground(
        [url = m_url, timeoutMs = m_timeoutMs, transfer, deliver] {
            bool ok = performGet(url, timeoutMs, *transfer);
            return EventLoop::Continuation([deliver, ok] { deliver(ok); });
        },
        [deliver](const std::string&) { deliver(false); }); // A request that failed to run is an I/O failure.
}

void CurlProbe::cancel()
{
    if (!m_transfer)
        return;
    m_transfer->cancel();
    m_transfer.reset();
}

std::unique_ptr<Probe> makeCurlProbe(std::string url, long timeoutMs)
{
    static std::once_flag s_curlInitialized;
    std::call_once(s_curlInitialized, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    return std::make_unique<CurlProbe>(std::move(url), timeoutMs);
}

} // namespace kb
