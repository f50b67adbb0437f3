// The clip classes of the settings: the panel and the button that opens it.
#pragma once

namespace kb {
class ClassRegistry;
}

/// Registers `Symbol26_noti_16` (the settings panel) and `Symbol74_37` (the settings button).
void registerSettingsClasses(kb::ClassRegistry& registry);
