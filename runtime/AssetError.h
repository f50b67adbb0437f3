// The asset loader's internal failure and the field paths its messages name (private to the loader).
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace kb {

/// A load failure; the message is complete ("file: symbol 'x': field: problem"). Thrown inside the loader
/// only: AssetLibrary's load functions catch it and return it as AssetLoadResult::error.
class AssetError : public std::runtime_error {
public:
    explicit AssetError(const std::string& message) : std::runtime_error(message) {}
};

/// A field's place inside a JSON document, kept as a chain of stack nodes so that the text
/// ("placements[2].keyframes[0].frame") is only built when a message needs it.
/// NOTE: a child keeps a pointer to its parent; pass `path.key("x")` straight to a call, never store it in a
/// variable that outlives the parent.
class FieldPath {
public:
    FieldPath() = default;

    FieldPath key(std::string_view name) const { return FieldPath(this, name, -1); }
    FieldPath index(int position) const { return FieldPath(this, {}, position); }
    bool isEmpty() const { return !m_parent && m_key.empty() && m_index < 0; }
    std::string toString() const;

private:
    FieldPath(const FieldPath* parent, std::string_view key, int position)
        : m_parent(parent), m_key(key), m_index(position)
    {
    }

    const FieldPath* m_parent = nullptr;
    std::string_view m_key;
    int m_index = -1;
};

} // namespace kb
