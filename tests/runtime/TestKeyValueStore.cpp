// Key-value stores: round trip, folder choice, name checks, atomic flush under a kill, corrupt files kept.
#include "runtime/KeyValueStore.h"

#include "tests/support/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <iterator>
#include <poll.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace kb;
using nlohmann::json;

namespace {

// Iterates over the stream buffer, which skips no white space, so the result can be compared byte
// for byte. A file that cannot be opened reads as an empty string.
std::string readFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

void writeFile(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

std::vector<std::string> filesIn(const std::string& directory)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(directory))
        names.push_back(entry.path().filename().string());
    // directory_iterator gives entries in no specified order, so sorting is what makes the list
    // comparable.
    std::sort(names.begin(), names.end());
    return names;
}

// Points the stores at a folder inside a temporary one. The folder setting is static and shared by
// the whole process, so TearDown resets it and the next test does not inherit this one's path.
class KeyValueStoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_temporary.isValid());
        // Neither "data" nor "kelvitbelt" is created here. Tests that write files directly create
        // them first, and the others rely on flush() to do so.
        m_directory = m_temporary.path() + "/data/kelvitbelt";
        KeyValueStore::setDirectory(m_directory);
    }
    void TearDown() override { KeyValueStore::setDirectory(""); }

    std::string storeFile(const std::string& name) const { return m_directory + "/" + name + ".json"; }

    test::TemporaryDirectory m_temporary;
    std::string m_directory;
};

} // namespace

// The first store is destroyed before the second is opened, so the values can have come only from
// the file. A key set and then removed must not reach the file.
TEST_F(KeyValueStoreTest, ValuesSurviveAFlushAndASecondOpen)
{
    {
        auto store = KeyValueStore::open("save");
        ASSERT_TRUE(store);
        EXPECT_EQ(store->filePath(), storeFile("save"));
        EXPECT_FALSE(store->get("kelvit").has_value());
        store->set("kelvit", json::array({"vortan", 3}));
        store->set("volume", 0.5);
        store->set("name", "Ünïcode");
        store->set("gone", true);
        store->remove("gone");
        ASSERT_TRUE(store->flush()) << "the folder is created when needed";
    }
    auto reopened = KeyValueStore::open("save");
    ASSERT_TRUE(reopened);
    EXPECT_EQ(reopened->get("kelvit"), json::array({"vortan", 3}));
    EXPECT_EQ(reopened->get("volume"), json(0.5));
    EXPECT_EQ(reopened->get("name"), json("Ünïcode"));
    EXPECT_FALSE(reopened->get("gone").has_value());
    // A flush writes elsewhere and renames the result into place, so a leftover temporary file
    // would show up in this listing.
    EXPECT_EQ(filesIn(m_directory), std::vector<std::string>{"save.json"}) << "no temporary file is left";
}

// The same key goes to both stores with different values, so stores that shared a file or memory
// would return the wrong number.
TEST_F(KeyValueStoreTest, StoresOfDifferentNamesAreSeparateFiles)
{
    auto first = KeyValueStore::open("first");
    auto second = KeyValueStore::open("second");
    first->set("key", 1);
    second->set("key", 2);
    ASSERT_TRUE(first->flush());
    ASSERT_TRUE(second->flush());
    EXPECT_EQ(KeyValueStore::open("first")->get("key"), json(1));
    EXPECT_EQ(KeyValueStore::open("second")->get("key"), json(2));
}

// The name becomes part of a file name, so separators, dots, spaces, non-ASCII letters and NUL
// bytes are refused and open() returns nothing. Letters, digits, '-' and '_' pass, up to 100
// characters.
TEST_F(KeyValueStoreTest, NamesThatCouldChangeThePathAreRefused)
{
    const char* refused[] = {"", "../save", "a/b", "save.json", ".hidden", "a b", "save\\x", "ünï", "~"};
    for (const char* name : refused) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(KeyValueStore::open(name));
    }
    // The explicit length keeps the part after the NUL byte. As a plain C string this would be the
    // acceptable name "sa".
    EXPECT_FALSE(KeyValueStore::open(std::string("sa\0ve", 5)));
    EXPECT_FALSE(KeyValueStore::open(std::string(101, 'a'))) << "too long for the file system with its suffixes";
    const std::string accepted[] = {"save", "Save-1_b", "0", std::string(100, 'z')};
    for (const std::string& name : accepted)
        EXPECT_TRUE(KeyValueStore::open(name)) << name;
}

// A regular file stands where a folder is needed, so the folder cannot be created, whatever the
// user's permissions. Opening still works, since a file that is not there means an empty store,
// and the failure is reported by flush().
TEST_F(KeyValueStoreTest, FlushFailsCleanlyWhenTheFolderCannotExist)
{
    writeFile(m_temporary.path() + "/file", "not a folder");
    KeyValueStore::setDirectory(m_temporary.path() + "/file/kelvitbelt");
    auto store = KeyValueStore::open("save");
    ASSERT_TRUE(store);
    store->set("key", 1);
    EXPECT_FALSE(store->flush());
    EXPECT_EQ(readFile(m_temporary.path() + "/file"), "not a folder");
}

// Works on the process environment, so the old values are saved first and put back at the end.
TEST(KeyValueStoreDirectory, FollowsTheOverrideThenXdgDataHomeThenHome)
{
    // Copies the value into a string at once, because the pointer from getenv may stop being valid
    // when setenv or unsetenv is called. nullopt stands for "unset", which differs from "set but
    // empty".
    auto saved = [](const char* name) -> std::optional<std::string> {
        const char* value = std::getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    };
    // A variable that was unset before is removed again rather than left behind with an empty
    // value.
    auto restore = [](const char* name, const std::optional<std::string>& value) {
        value ? ::setenv(name, value->c_str(), 1) : ::unsetenv(name);
    };
    auto savedXdg = saved("XDG_DATA_HOME");
    auto savedHome = saved("HOME");

    struct Row {
        const char* name;
        const char* overrideDirectory;
        const char* xdgDataHome; // nullptr: unset
        const char* expected;
    };
    // The override is used as it stands, while the other two sources get the program's own folder
    // appended. A relative or empty XDG_DATA_HOME counts as unset.
    const Row rows[] = {
        {"override wins", "/stores", "/xdg", "/stores"},
        {"XDG data home", "", "/xdg", "/xdg/kelvitbelt"},
        {"unset XDG falls back to HOME", "", nullptr, "/home/tester/.local/share/kelvitbelt"},
        {"relative XDG is ignored", "", "relative", "/home/tester/.local/share/kelvitbelt"},
        {"empty XDG is ignored", "", "", "/home/tester/.local/share/kelvitbelt"},
    };
    ::setenv("HOME", "/home/tester", 1);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        KeyValueStore::setDirectory(row.overrideDirectory);
        row.xdgDataHome ? ::setenv("XDG_DATA_HOME", row.xdgDataHome, 1) : ::unsetenv("XDG_DATA_HOME");
        EXPECT_EQ(KeyValueStore::directory(), row.expected);
    }
    KeyValueStore::setDirectory("");
    restore("XDG_DATA_HOME", savedXdg);
    restore("HOME", savedHome);
}

// Writes a first version, then kills a child process in the middle of its second flush. The stored
// file must still be the first version byte for byte, because the new content takes its place only
// through the rename.
TEST_F(KeyValueStoreTest, AFlushKilledBeforeTheRenameKeepsTheOldFile)
{
    auto store = KeyValueStore::open("save");
    store->set("coins", 10);
    ASSERT_TRUE(store->flush());
    // Taken before the fork, so it is the state that the killed flush must leave untouched.
    const std::string oldBytes = readFile(storeFile("save"));

    // The child sends one byte through this pipe once it stands just before the rename. The parent
    // therefore kills it at a known point and not after a guessed delay.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The child writes new values and stops for good between the write and the rename.
        ::close(ready[0]);
        store->set("coins", 99);
        // One MiB of new data, so a flush that wrote straight into the old file would change it
        // visibly.
        store->set("extra", std::string(1 << 20, 'x'));
        // Runs inside flush(), after the new file is written and before it replaces the old one.
        // It never returns, so the rename is not reached.
        store->onBeforeRename = [&] {
            char signal = 'r';
            (void)!::write(ready[1], &signal, 1);
            for (;;)
                ::pause();
        };
        store->flush();
        ::_exit(3); // Never reached: the flush is killed first.
    }
    ::close(ready[1]);
    pollfd waitForChild{ready[0], POLLIN, 0};
    // Waits at most 10 seconds. The kill and waitpid follow whatever the outcome, so a failing
    // test leaves no child behind.
    int polled = ::poll(&waitForChild, 1, 10000);
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(ready[0]);
    ASSERT_EQ(polled, 1) << "the child reached the rename within 10 s";
    // poll also returns 1 when the child exits and its end of the pipe closes. A child that got
    // past the flush would have ended with code 3, and this check tells that from being killed
    // while it waited.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    EXPECT_EQ(readFile(storeFile("save")), oldBytes);
    auto reopened = KeyValueStore::open("save");
    EXPECT_EQ(reopened->get("coins"), json(10));
    // Finds nothing of the killed flush: the file it had written but not renamed is not picked up
    // on opening.
    EXPECT_FALSE(reopened->get("extra").has_value());
    EXPECT_TRUE(reopened->asidePath().empty()) << "an intact old file is not corrupt";
}

// Whatever makes the file unusable, open() must still give a working empty store, keep the bad
// bytes under another name and free the original name for the next flush.
TEST_F(KeyValueStoreTest, CorruptFilesCountAsEmptyAndAreMovedAsideIntact)
{
    struct Row {
        const char* name;
        std::string bytes;
    };
    // Some rows are valid JSON but not an object at the top. The last two are well-formed objects
    // that contain "coins", so they show that a bound refuses the whole file and does not keep the
    // part already read.
    const Row rows[] = {
        {"not JSON", "{\"coins\": 10,"},
        {"an array", "[1, 2, 3]"},
        {"a number", "42"},
        {"empty file", ""},
        {"binary", std::string("\0\xff\xfe{", 4)},
        // Once enough to overflow the stack while the value was built, copied or written back.
        {"nested past the depth bound", "{\"coins\": 1, \"deep\": " + std::string(200000, '[') + std::string(200000, ']') + "}"},
        {"over the size bound", "{\"coins\": 1, \"pad\": \"" + std::string(KeyValueStore::MAX_FILE_BYTES, 'x') + "\"}"},
    };
    std::filesystem::create_directories(m_directory);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        writeFile(storeFile("save"), row.bytes);
        auto store = KeyValueStore::open("save");
        ASSERT_TRUE(store);
        EXPECT_FALSE(store->get("coins").has_value());
        ASSERT_FALSE(store->asidePath().empty());
        // rfind with position 0 looks for a match only at the start, so this is a prefix check.
        EXPECT_EQ(store->asidePath().rfind(storeFile("save") + ".corrupt-", 0), 0u) << store->asidePath();
        EXPECT_EQ(readFile(store->asidePath()), row.bytes);
        // The file was moved and not copied, so nothing is left under the old name.
        EXPECT_FALSE(std::filesystem::exists(storeFile("save")));

        store->set("coins", 5);
        ASSERT_TRUE(store->flush());
        // The new file holds just the new key. No part of the refused content was carried over.
        EXPECT_EQ(json::parse(readFile(storeFile("save"))), json({{"coins", 5}}));
    }
}

// The counterpart of the last two corrupt rows: a file exactly at both bounds at once must be
// accepted.
TEST_F(KeyValueStoreTest, AStoreRightAtItsBoundsIsRead)
{
    const int depth = KeyValueStore::MAX_NESTING_DEPTH;
    // The store's object is the first level; "deep" holds the other depth - 1.
    std::string nested = std::string(depth - 1, '[') + std::string(depth - 1, ']');
    // The padding fills the file to the exact limit: the prefix, then the x characters, then 2
    // bytes for the closing quote and brace.
    std::string prefix = "{\"deep\": " + nested + ", \"pad\": \"";
    std::string text = prefix + std::string(KeyValueStore::MAX_FILE_BYTES - prefix.size() - 2, 'x') + "\"}";
    ASSERT_EQ(text.size(), KeyValueStore::MAX_FILE_BYTES);
    std::filesystem::create_directories(m_directory);
    writeFile(storeFile("save"), text);

    auto store = KeyValueStore::open("save");
    EXPECT_TRUE(store->asidePath().empty());
    ASSERT_TRUE(store->get("deep").has_value());
    // dump() writes nested empty arrays without spaces, so the text matches the original only if
    // no level was lost.
    EXPECT_EQ(store->get("deep")->dump(), nested);

    // One level more is refused.
    writeFile(storeFile("save"), "{\"deep\": [" + nested + "]}");
    // Wrapping the value in one more array adds a level while the file stays short, so the depth
    // alone causes the refusal.
    EXPECT_FALSE(KeyValueStore::open("save")->asidePath().empty());
}

TEST_F(KeyValueStoreTest, ManySmallValuesAreReadInTimeInProportionToTheirNumber)
{
    // A parser that rescans an array after each object it ends would take minutes here.
    std::string many;
    // Builds "{},{},{}" and so on: 2 bytes for the first element and 3 for each later one, 899999
    // in all.
    for (int index = 0; index < 300000; ++index)
        many += index ? ",{}" : "{}";
    std::filesystem::create_directories(m_directory);
    writeFile(storeFile("save"), "{\"many\": [" + many + "]}");
    auto store = KeyValueStore::open("save");
    ASSERT_TRUE(store->get("many").has_value());
    EXPECT_EQ(store->get("many")->size(), 300000u);
}

// Neither kind of file has an end to read to, so it must be recognized before any attempt to read
// its content. Like other unusable files it is moved aside and the store starts out empty.
TEST_F(KeyValueStoreTest, AFifoOrADeviceInPlaceOfTheFileIsRefusedWithoutBlocking)
{
    std::filesystem::create_directories(m_directory);
    ASSERT_EQ(::mkfifo(storeFile("fifo").c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/zero", storeFile("zero"));

    // Opening either used to block or read for ever; the test would then hit its time-out.
    auto fifo = KeyValueStore::open("fifo");
    ASSERT_FALSE(fifo->asidePath().empty());
    // is_fifo asks for the file's type without opening it, so the check cannot block either.
    EXPECT_TRUE(std::filesystem::is_fifo(fifo->asidePath()));
    auto zero = KeyValueStore::open("zero");
    ASSERT_FALSE(zero->asidePath().empty());
    EXPECT_EQ(std::filesystem::read_symlink(zero->asidePath()), "/dev/zero") << "the link itself is moved aside";

    zero->set("coins", 3);
    // With the link out of the way, the flush creates a regular file under that name, and
    // reopening reads the value back.
    ASSERT_TRUE(zero->flush());
    EXPECT_EQ(KeyValueStore::open("zero")->get("coins"), json(3));
}

// The aside name must be unique on each move, because renaming onto an existing file would
// silently replace the earlier copy.
TEST_F(KeyValueStoreTest, ALaterCorruptFileNeverOverwritesAnEarlierAsideFile)
{
    // Both are moved aside within the same second, so the second needs a name of its own.
    std::filesystem::create_directories(m_directory);
    writeFile(storeFile("save"), "first garbage");
    std::string firstAside = KeyValueStore::open("save")->asidePath();
    writeFile(storeFile("save"), "second garbage");
    std::string secondAside = KeyValueStore::open("save")->asidePath();

    ASSERT_FALSE(firstAside.empty());
    ASSERT_FALSE(secondAside.empty());
    EXPECT_NE(firstAside, secondAside);
    EXPECT_EQ(readFile(firstAside), "first garbage");
    EXPECT_EQ(readFile(secondAside), "second garbage");
}

// The folder is not empty, so it can be neither read as a file nor replaced by one in a rename. It
// has to be moved aside with its content before a flush can succeed.
TEST_F(KeyValueStoreTest, AFolderInPlaceOfTheFileIsUnreadableAndMovedAside)
{
    std::filesystem::create_directories(storeFile("save") + "/inside");
    auto store = KeyValueStore::open("save");
    ASSERT_TRUE(store);
    ASSERT_FALSE(store->asidePath().empty());
    EXPECT_TRUE(std::filesystem::is_directory(store->asidePath() + "/inside"));
    store->set("coins", 1);
    ASSERT_TRUE(store->flush());
    EXPECT_EQ(KeyValueStore::open("save")->get("coins"), json(1));
}
