// Registration of the driver classes.
#include "belts/DriverClasses.h"

#include "belts/vortandriver_base_56.h"

#include "runtime/ClassRegistry.h"

// Makes the vortan driver's clip class known to the registry under its own CLASS_NAME.
void registerDriverClasses(kb::ClassRegistry& registry) {
    registry.registerClass<vortandriver_base_56>(vortandriver_base_56::CLASS_NAME);
}
