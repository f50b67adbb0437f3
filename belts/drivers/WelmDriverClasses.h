// The hook through which the welm and sivrapendrow drivers register their clip classes.
#pragma once

namespace kb {
class ClassRegistry;
}

/// Registers `welmdriver_base_633` and `sivrapendrowdriver_base_616` (one class over two tables) with their
/// two-step clip `Symbol66_634` and panel `Symbol65_635`, before the clip library is loaded.
void registerWelmDriverClasses(kb::ClassRegistry& registry);
