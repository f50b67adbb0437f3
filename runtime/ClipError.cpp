// Names of the clip error kinds and the standard "no such operation" error.
#include "runtime/ClipError.h"

namespace kb {

// Returns string literals, so the pointer stays valid for the whole program and must not be freed.
const char* toString(ClipErrorKind kind)
{
    switch (kind) {
    case ClipErrorKind::NoSuchClass:
        return "NoSuchClass";
    case ClipErrorKind::NoSuchChild:
        return "NoSuchChild";
    case ClipErrorKind::NoSuchLabel:
        return "NoSuchLabel";
    case ClipErrorKind::NoSuchFrame:
        return "NoSuchFrame";
    case ClipErrorKind::EmptyContainer:
        return "EmptyContainer";
    case ClipErrorKind::NoSuchOperation:
        return "NoSuchOperation";
    case ClipErrorKind::InvalidChild:
        return "InvalidChild";
    }
    // Reached only by a value outside the enumerators, such as a cast integer; with no default
    // label, compilers can warn when a new kind lacks a case.
    return "Unknown";
}

// Builds the error without throwing it; operationsOf does the throw when its dynamic_cast finds no
// such interface.
ClipError ClipError::noSuchOperation(const std::string& operation, const std::string& className)
{
    // Operation "open" on class "Clip" gives "open: no such operation on Clip".
    return ClipError(ClipErrorKind::NoSuchOperation, operation + ": no such operation on " + className);
}

} // namespace kb
