// Registration of the driver classes.
#include "belts/drivers/DriverClasses.h"

#include "belts/drivers/quessbrantel_base_625.h"
#include "belts/drivers/tarkodriver_base_640.h"
#include "belts/drivers/ulmardriver_base_602.h"
#include "belts/drivers/vortandriver_base_56.h"
#include "belts/drivers/WelmDriverClasses.h"

#include "runtime/ClassRegistry.h"

// Each class is registered under its own CLASS_NAME constant, so the name is written in one place
// only. The welm drivers come in through their own hook, called between the vortan and the tarko
// driver.
void registerDriverClasses(kb::ClassRegistry& registry) {
    registry.registerClass<vortandriver_base_56>(vortandriver_base_56::CLASS_NAME);
    registerWelmDriverClasses(registry);
    registry.registerClass<tarkodriver_base_640>(tarkodriver_base_640::CLASS_NAME);
    registry.registerClass<quessbrantel_base_625>(quessbrantel_base_625::CLASS_NAME);
    registry.registerClass<ulmardriver_base_602>(ulmardriver_base_602::CLASS_NAME);
}
