// The one exception family of the clip runtime: lookups and calls that name something a clip does not have.
#pragma once

#include <stdexcept>
#include <string>

namespace kb {

enum class ClipErrorKind {
    NoSuchClass,
    NoSuchChild,
    NoSuchLabel,
    NoSuchFrame,
    EmptyContainer,
    NoSuchOperation,
    InvalidChild, ///< addChild of no clip, of the clip itself or of one of its ancestors.
};

const char* toString(ClipErrorKind kind);

/// A failure of the clip runtime. Thrown, never returned; every handler boundary catches it (see guardHandler).
/// The message names the operation and the thing asked for: "child: no child 'tamblet' in belt_vortan".
class ClipError : public std::runtime_error {
public:
    ClipError(ClipErrorKind kind, const std::string& message) : std::runtime_error(message), m_kind(kind) {}

    ClipErrorKind kind() const { return m_kind; }

    static ClipError noSuchOperation(const std::string& operation, const std::string& className);

private:
    ClipErrorKind m_kind;
};

} // namespace kb
