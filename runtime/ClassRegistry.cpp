// The registry of clip classes: C++ factories bound to library symbols, and art-only symbols as plain clips.
#include "runtime/ClassRegistry.h"

#include "runtime/AssetLibrary.h"
#include "runtime/Stage.h"

#include <cassert>

namespace kb {

static ClassRegistry*& currentSlot()
{
    static ClassRegistry* s_current = nullptr;
    return s_current;
}

ClassRegistry::ClassRegistry()
{
    currentSlot() = this;
}

ClassRegistry::~ClassRegistry()
{
    if (currentSlot() == this)
        currentSlot() = nullptr;
}

ClassRegistry& ClassRegistry::current()
{
    assert(currentSlot() && "a ClassRegistry must exist");
    return *currentSlot();
}

bool ClassRegistry::hasCurrent()
{
    return currentSlot() != nullptr;
}

void ClassRegistry::registerClass(const std::string& name, Factory factory)
{
    m_factories[name] = std::move(factory);
}

bool ClassRegistry::has(const std::string& name) const
{
    return m_factories.contains(name) || (m_library && m_library->find(name));
}

Clip::Ptr ClassRegistry::create(const std::string& name) const
{
    const Symbol* symbol = m_library ? m_library->find(name) : nullptr;
    Clip::Ptr clip;
    if (auto factory = m_factories.find(name); factory != m_factories.end())
        clip = factory->second();
    else if (symbol)
        clip = std::make_shared<Clip>();
    else
        throw ClipError(ClipErrorKind::NoSuchClass, "create: no class '" + name + "'");
    assert(clip && "a class factory makes a clip");
    clip->bindSymbol(name, symbol);
    if (Stage::hasCurrent())
        Stage::current().noteCreated(*clip);
    return clip;
}

Clip::Ptr createClip(const std::string& name)
{
    return ClassRegistry::current().create(name);
}

} // namespace kb
