// Reading a whole regular file of bounded size, for the fetcher and the stores.
#include "runtime/RegularFileReader.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kb {

namespace {

/// Closes the descriptor on every way out.
class Descriptor {
public:
    explicit Descriptor(int descriptor) : m_descriptor(descriptor) {}
    // A copy would close the same descriptor number twice, perhaps after another open had reused
    // it.
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor()
    {
        if (m_descriptor >= 0)
            ::close(m_descriptor);
    }
    int get() const { return m_descriptor; }

private:
    int m_descriptor;
};

} // namespace

template<typename Container>
RegularFileRead readRegularFile(const std::string& path, std::uint64_t maxBytes, Container& out)
{
    // The type and size checks below use this descriptor rather than the path, so they describe
    // the very file that is read even if the path is replaced meanwhile.
    Descriptor descriptor(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (descriptor.get() < 0)
        return {RegularFileStatus::OpenFailed, errno};
    struct stat status {};
    // The returned errno is copied before the descriptor's destructor runs, so close() cannot
    // overwrite it.
    if (::fstat(descriptor.get(), &status) != 0)
        return {RegularFileStatus::StatFailed, errno};
    if (!S_ISREG(status.st_mode))
        return {RegularFileStatus::NotRegular, 0};
    if (static_cast<std::uint64_t>(status.st_size) > maxBytes)
        return {RegularFileStatus::TooLarge, 0};
    // Counts what `out` already holds, since the file is appended; the size only sets the reserve,
    // and reading goes on to end of file.
    out.reserve(out.size() + static_cast<std::size_t>(status.st_size));
    char buffer[64 * 1024];
    std::uint64_t total = 0;
    for (;;) {
        ssize_t count = ::read(descriptor.get(), buffer, sizeof buffer);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return {RegularFileStatus::ReadFailed, errno};
        if (count == 0)
            return {RegularFileStatus::Read, 0};
        // The file may grow while it is read.
        total += static_cast<std::uint64_t>(count);
        // Checked before appending: with a limit of 100000, a file grown from 90000 to 120000
        // bytes can fail here with 65536 bytes already in `out`.
        if (total > maxBytes)
            return {RegularFileStatus::TooLarge, 0};
        out.insert(out.end(), buffer, buffer + count);
    }
}

// The template's body is visible only here, so another container type needs its own line to link.
template RegularFileRead readRegularFile(const std::string&, std::uint64_t, std::string&);
template RegularFileRead readRegularFile(const std::string&, std::uint64_t, std::vector<std::uint8_t>&);

} // namespace kb
