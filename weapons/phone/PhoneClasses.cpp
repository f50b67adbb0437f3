// The phone's classes; the 60 info clips are one class made from the key list.
#include "weapons/phone/PhoneClasses.h"

#include "weapons/phone/KelvitInfoClip.h"
#include "weapons/phone/KelvitInfoTable.h"
#include "weapons/phone/Symbol52_813.h"
#include "weapons/phone/vortanphoneMC_806.h"

#include "runtime/ClassRegistry.h"

void registerPhoneClasses(kb::ClassRegistry& registry)
{
    registry.registerClass<vortanphoneMC_806>(vortanphoneMC_806::CLASS_NAME);
    registry.registerClass<Symbol52_813>(Symbol52_813::CLASS_NAME);
    for (std::string_view key : kelvitInfoKeys())
        registry.registerClass<KelvitInfoClip>(kelvitInfoClassOf(key));
}
