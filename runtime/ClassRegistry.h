// Classes by name: C++ clip classes bound to their asset symbols, and art-only symbols of the asset library.
#pragma once

#include "runtime/Clip.h"

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

namespace kb {

class AssetLibrary;

/// Maps a class name (case-sensitive) to a factory. A registered C++ class is bound to the library symbol of
/// the same name if there is one (else it gets an empty one-frame timeline); a name with no C++ class but a
/// library symbol makes a plain art-only Clip. Nothing is read from disk here: the library is loaded once at
/// start-up. The registry made last is current.
class ClassRegistry {
public:
    using Factory = std::function<Clip::Ptr()>;

    ClassRegistry();
    ~ClassRegistry();
    static ClassRegistry& current();
    static bool hasCurrent();

    void setLibrary(const AssetLibrary* library) { m_library = library; }
    const AssetLibrary* library() const { return m_library; }

    void registerClass(const std::string& name, Factory factory);
    template <typename ClipClass>
    void registerClass(const std::string& name)
    {
        registerClass(name, [] { return std::make_shared<ClipClass>(); });
    }

    /// True when `create(name)` would succeed.
    bool has(const std::string& name) const;

    /// The names of the registered C++ classes, in no set order: the known classes the library loader takes.
    std::vector<std::string> classNames() const
    {
        std::vector<std::string> names;
        for (const auto& entry : m_factories)
            names.push_back(entry.first);
        return names;
    }

    /// A new instance of the class `name`, named "" and not yet on the display list; its frame-1 placed
    /// children exist already, and its first-frame set-up runs at the next display frame.
    /// Throws ClipError (NoSuchClass) naming `name` when neither a class nor a symbol has that name.
    Clip::Ptr create(const std::string& name) const;

private:
    const AssetLibrary* m_library = nullptr;
    std::unordered_map<std::string, Factory> m_factories;
};

/// `ClassRegistry::current().create(name)`.
Clip::Ptr createClip(const std::string& name);

} // namespace kb
