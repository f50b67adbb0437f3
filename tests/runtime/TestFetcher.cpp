// File fetch: confinement to the asset folder, error texts (the system's, irregular and oversized files),
// delivery time and cancellation.
#include "runtime/Fetcher.h"

#include "runtime/EventLoop.h"
#include "runtime/HandlerGuard.h"
#include "tests/support/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <optional>

using namespace kb;

namespace {

// Gives each test an asset tree in a temporary folder, a virtual-clock loop that moves when the
// test tells it to, and a slot for the last result. Members are built in declaration order, so
// m_root must stay ahead of m_fetcher, whose initializer reads its path.
class FetcherTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure here makes GoogleTest skip the test body, so no test runs without a
        // usable folder.
        ASSERT_TRUE(m_root.isValid());
        // std::ofstream creates no folders, so writeAsset depends on this one being there.
        std::filesystem::create_directories(m_root.path() + "/assets/sound");
    }
    void writeAsset(const std::string& path, const std::string& bytes)
    {
        // The temporary stream closes at the end of the statement, so the bytes are in the file
        // before a fetch can open it. Binary mode keeps them unchanged.
        std::ofstream(m_root.path() + "/" + path, std::ios::binary) << bytes;
    }
    // Starts a fetch that must start, and records its result.
    std::shared_ptr<FetchRequest> startRecording(const std::string& path)
    {
        FetchStart started = m_fetcher.start(path, [this](FetchResult result) {
            m_result = std::move(result);
            m_resultTimeMs = m_loop.nowMs();
        });
        // EXPECT rather than ASSERT, because ASSERT's bare return does not compile in a function
        // that returns a value.
        EXPECT_FALSE(started.isError()) << started.error;
        // The caller must hold on to this pointer until the result is in: dropping it cancels the
        // fetch, as CancelledOrDroppedRequestsNeverDeliver checks.
        return started.request;
    }

    test::TemporaryDirectory m_root;
    EventLoop m_loop{EventLoop::ClockKind::Virtual};
    Fetcher m_fetcher{m_root.path()};
    // Stays empty until a callback runs, so "nothing delivered" differs from "delivered an error".
    // Loops over several paths reset it before each fetch.
    std::optional<FetchResult> m_result;
    std::int64_t m_resultTimeMs = -1;
};

} // namespace

// A refused path must fail inside start() with an error text, and its callback must not run later
// either. That differs from a missing file, which starts normally and arrives as a result with an
// error.
TEST_F(FetcherTest, PathsOutsideTheAssetFolderNeverStart)
{
    // Both files exist, so the rows that point at them are refused for their path and not because
    // nothing is there.
    writeAsset("assets/sound/x.mp3", "inside");
    writeAsset("CMakeLists.txt", "the install");
    struct Row {
        const char* name;
        // A std::string and not a char pointer, because one row carries a NUL byte in the middle:
        // 18 characters, the NUL and 4 more make the 23 passed as its length.
        std::string path;
    };
    const Row rows[] = {
        {"empty", ""},
        {"parent at the start", "../secret"},
        {"parent alone", ".."},
        {"parent in the middle that would come back inside", "assets/../assets/sound/x.mp3"},
        {"parent at the end", "assets/sound/.."},
        {"absolute", "/etc/passwd"},
        {"absolute into the root", m_root.path() + "/assets/sound/x.mp3"},
        {"backslash separator", "assets\\sound\\x.mp3"},
        {"backslash parent", "..\\secret"},
        {"NUL byte hiding a suffix", std::string("assets/sound/x.mp3\0.txt", 23)},
        // The folder above assets/ holds the whole install: none of it may be fetched.
        {"a file beside assets", "CMakeLists.txt"},
        {"a folder beside assets", "build/kelvitbelt"},
        {"beside assets behind a dot", "./CMakeLists.txt"},
        {"a name that only begins like assets", "assetsx/sound/x.mp3"},
        {"assets itself", "assets"},
        {"assets itself with a slash and a dot", "./assets/."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        bool delivered = false;
        FetchStart started = m_fetcher.start(row.path, [&](FetchResult) { delivered = true; });
        EXPECT_TRUE(started.isError());
        EXPECT_FALSE(started.error.empty());
        // A full virtual second passes while `started` is still in scope, so a wrongly started
        // fetch would have time to deliver and could not be silenced by a dropped request.
        m_loop.runUntil(m_loop.nowMs() + 1000);
        EXPECT_FALSE(delivered);
    }
}

// Two dots count as a parent only when they are a whole path component. "x..mp3" and "..x" are
// ordinary names, and a leading "./" changes nothing, so a plain search for ".." in the text would
// refuse too much.
TEST_F(FetcherTest, NamesThatOnlyLookLikeParentsAreInside)
{
    writeAsset("assets/sound/x..mp3", "dots");
    writeAsset("assets/sound/..x", "leading dots");
    for (const char* path : {"assets/sound/x..mp3", "assets/sound/..x", "./assets/sound/x..mp3"}) {
        SCOPED_TRACE(path);
        // Without the reset, the result of the previous path would satisfy the check for this one.
        m_result.reset();
        auto request = startRecording(path);
        m_loop.runDueNow();
        ASSERT_TRUE(m_result.has_value());
        EXPECT_FALSE(m_result->isError()) << m_result->errorText;
    }
}

TEST_F(FetcherTest, ReadsRawBytesOnTheNextTurnAtTheSameVirtualTime)
{
    // The length is explicit because the literal holds NUL bytes: 8 header bytes and "tail" make
    // 12. Built from the pointer alone, the string would end after "ID3".
    const std::string bytes("ID3\0\xff\xfb\x90\x00tail", 12);
    writeAsset("assets/sound/x.mp3", bytes);
    // Moves the clock off zero, so the delivery time checked at the end is the time of the fetch
    // and not just a starting value.
    m_loop.runUntil(40);

    auto request = startRecording("assets/sound/x.mp3");
    EXPECT_FALSE(m_result.has_value()) << "a result never runs inside start()";
    m_loop.runDueNow();

    ASSERT_TRUE(m_result.has_value());
    ASSERT_FALSE(m_result->isError()) << m_result->errorText;
    EXPECT_EQ(std::string(m_result->bytes->begin(), m_result->bytes->end()), bytes);
    // Reading the file costs no virtual time: started at 40 with no latency set, the result
    // arrives at 40.
    EXPECT_EQ(m_resultTimeMs, 40);
}

TEST_F(FetcherTest, LatencyDelaysTheResultToAnExactVirtualTime)
{
    writeAsset("assets/sound/x.mp3", "late");
    m_fetcher.setLatencyMs(250);
    auto request = startRecording("assets/sound/x.mp3");
    // One millisecond short of the latency, so a result that comes early is caught here.
    m_loop.runUntil(249);
    EXPECT_FALSE(m_result.has_value());
    m_loop.runUntil(1000);
    ASSERT_TRUE(m_result.has_value());
    // The loop was run on to 1000, yet the callback saw 250: the clock stands at the due time
    // while a task runs, not at the target of runUntil.
    EXPECT_EQ(m_resultTimeMs, 250);
}

// These paths are inside the asset folder, so start() accepts them, and the failure has to come
// through the callback with a text that tells the cases apart.
TEST_F(FetcherTest, MissingIrregularAndOversizedFilesAreResultsWithTheirOwnErrorText)
{
    // A FIFO once held a worker for ever (and a headless run never ended); a link to /dev/zero grew memory
    // until the allocation failed.
    const std::string sound = m_root.path() + "/assets/sound/";
    // No writer ever opens this FIFO, so a plain blocking open for reading would not return.
    ASSERT_EQ(::mkfifo((sound + "fifo.mp3").c_str(), 0600), 0) << std::strerror(errno);
    std::filesystem::create_symlink("/dev/zero", sound + "zero.mp3");
    std::filesystem::create_directory(sound + "folder.mp3");
    writeAsset("assets/sound/sparse.mp3", ""); // Sparse: no real bytes on disk.
    // Exactly one byte over the limit, paired with limit.mp3 at the limit itself, so an off-by-one
    // in the comparison fails one of the two rows.
    std::filesystem::resize_file(sound + "sparse.mp3", static_cast<std::uintmax_t>(Fetcher::MAX_FILE_BYTES) + 1);
    writeAsset("assets/sound/limit.mp3", "");
    std::filesystem::resize_file(sound + "limit.mp3", static_cast<std::uintmax_t>(Fetcher::MAX_FILE_BYTES));
    std::filesystem::create_symlink("limit.mp3", sound + "link.mp3");
    struct Row {
        const char* path;
        std::string expectedError; // Empty: read.
    };
    // The size text spells the limit out: 64 * 1024 * 1024 = 67108864. Changing MAX_FILE_BYTES
    // therefore means changing this row too.
    const Row rows[] = {
        {"assets/sound/missing.mp3", std::strerror(ENOENT)},
        {"assets/missing-folder/x.mp3", std::strerror(ENOENT)},
        {"assets/sound/fifo.mp3", "not a regular file"},
        {"assets/sound/zero.mp3", "not a regular file"},
        {"assets/sound/folder.mp3", "not a regular file"},
        {"assets/sound/sparse.mp3", "file too large (limit 67108864 bytes)"},
        {"assets/sound/link.mp3", ""}, // A link to a regular file of exactly the limit is read.
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.path);
        m_result.reset();
        auto request = startRecording(row.path);
        m_loop.runDueNow();
        ASSERT_TRUE(m_result.has_value());
        EXPECT_EQ(m_result->errorText, row.expectedError);
        // An empty file would also give an empty error text, so the successful row checks the size
        // as well, which shows that the whole file was read through the link.
        if (row.expectedError.empty()) {
            ASSERT_FALSE(m_result->isError());
            EXPECT_EQ(m_result->bytes->size(), static_cast<std::size_t>(Fetcher::MAX_FILE_BYTES));
        } else {
            EXPECT_TRUE(m_result->isError());
        }
    }
    // The rows above compare with strerror itself and would pass whatever it says. This line pins
    // the actual wording.
    EXPECT_EQ(std::string(std::strerror(ENOENT)), "No such file or directory");
}

// A request ends either by an explicit cancel() or by losing its last owner, and both must silence
// a fetch that has already started.
TEST_F(FetcherTest, CancelledOrDroppedRequestsNeverDeliver)
{
    writeAsset("assets/sound/x.mp3", "bytes");
    auto cancelled = startRecording("assets/sound/x.mp3");
    cancelled->cancel();
    // The returned pointer is the one owner on the test's side, so resetting the temporary drops
    // the request before the loop has had a turn.
    startRecording("assets/sound/x.mp3").reset();
    m_loop.runUntil(1000);
    EXPECT_FALSE(m_result.has_value());
    EXPECT_TRUE(cancelled->isCancelled());

    auto kept = startRecording("assets/sound/x.mp3");
    m_loop.runUntil(2000);
    EXPECT_TRUE(m_result.has_value()) << "a kept request still delivers after others were cancelled";
}

// A callback that throws must not unwind through the event loop. The error goes to the
// dropped-error observer and tasks due later still run.
TEST_F(FetcherTest, ResultRunsInsideTheHandlerBoundary)
{
    writeAsset("assets/sound/x.mp3", "bytes");
    int dropped = 0;
    // The observer is global and captures a local by reference, so it has to be removed before
    // `dropped` goes out of scope.
    setDroppedErrorObserver([&](std::exception_ptr) { ++dropped; });
    bool laterRan = false;
    FetchStart started = m_fetcher.start("assets/sound/x.mp3", [](FetchResult) { throw std::runtime_error("boom"); });
    ASSERT_FALSE(started.isError());
    // Due after the throwing callback, which is delivered at time 0, so it shows that the loop
    // survived the exception.
    m_loop.scheduleAfter(5, [&] { laterRan = true; });
    m_loop.runUntil(10);
    setDroppedErrorObserver(nullptr);
    EXPECT_EQ(dropped, 1);
    EXPECT_TRUE(laterRan);
}

// Uses plain TEST and not the fixture, whose own m_fetcher would already be current and break the
// first check.
TEST(Fetcher, TheFetcherMadeLastIsCurrent)
{
    EXPECT_FALSE(Fetcher::hasCurrent());
    Fetcher first("first");
    {
        Fetcher second("second");
        EXPECT_EQ(Fetcher::current().assetRoot(), "second");
    }
    // Destroying the current fetcher leaves none. `first` is still alive here but does not become
    // current again.
    EXPECT_FALSE(Fetcher::hasCurrent());
}
