// The clip classes of the driver slots and of the form display, with the content clips that carry scripts.
#pragma once

namespace kb {
class ClassRegistry;
}

/// Registers the slots `Symbol24_76`, `Symbol24_sivra_620`, `vortandriverled_64`, `vortandriverbeltled_57`,
/// `Symbol11_68`; the winged units `unit_zovrun`, `unit_brinol`; the fifteen counted LED clips; the form
/// display's `vortanFormArea_50`, `vortanFormAreaMid_46`, `areaFormBase_43`, `areaAnimation_98`; the 24 form
/// pictures with scripts, the line loops `Symbol41_1202`, `formvortanline_blue_1184` and `animation_dubreth`.
void registerSlotClasses(kb::ClassRegistry& registry);
