// The app's clip classes. No subsystem registers any yet: AppRoot comes from the clip library as art only.
#include "app/AppClasses.h"

#include "runtime/ClassRegistry.h"

namespace kb {

void registerAppClasses(ClassRegistry& registry) {}

} // namespace kb
