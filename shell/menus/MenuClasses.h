// The clip classes of the item menu and the pickers.
#pragma once

namespace kb {
class ClassRegistry;
}

/// Registers the item-menu panel `Symbol16_3`, the picker `Symbol4_5`, the list slot `menuListArea_6`, the
/// five lists `menuListArea_<group>`, the other-menu panel `Symbol34_21`, the weapon display
/// `Symbol31_thousandwp_90` and the belt-picker button `Symbol70_93`.
void registerMenuClasses(kb::ClassRegistry& registry);
