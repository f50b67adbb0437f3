// Reading a whole regular file of bounded size, without blocking on a FIFO or a device put in its place.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kb {

enum class RegularFileStatus {
    Read,
    OpenFailed, ///< `error` holds the system's error number (ENOENT for a missing file).
    StatFailed, ///< Likewise.
    NotRegular,
    TooLarge,   ///< Larger than the limit when opened, or grown past it while read.
    ReadFailed, ///< `error` holds the system's error number.
};

struct RegularFileRead {
    RegularFileStatus status = RegularFileStatus::Read;
    int error = 0;
};

/// Appends the whole file at `path` to `out` when it is a regular file of at most `maxBytes`. The file is
/// opened without blocking, so a FIFO or a device in its place is refused at once instead of holding the
/// caller; on any failure `out` may hold part of the file. Defined for std::string and byte vectors.
template<typename Container>
RegularFileRead readRegularFile(const std::string& path, std::uint64_t maxBytes, Container& out);

} // namespace kb
