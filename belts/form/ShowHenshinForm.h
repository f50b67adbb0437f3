// The form step of a transformation, shared by the drivers that show the hero's form when they transform.
#pragma once

#include <string>

namespace kb {
class Clip;
}

/// `showHenshinForm`: nothing while `animationForm` of `gameSetting` is off. For "dubreth": the form body
/// "none", then the overlay "dubreth", then the middle layer "dubreth"; for any other key: the form body with
/// the key, the middle layer left as it is. `caller` is any clip on AppRoot's display list (the driver).
/// The slots swallow their own failures; throws kb::ClipError (NoSuchOperation) when the root is no AppRoot or
/// a display part lacks its operation, (NoSuchChild) when AppRoot lacks `areaForm`, `areaAnimation` or a slot.
void showHenshinForm(kb::Clip& caller, const std::string& key);
