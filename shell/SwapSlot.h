// Swapping a slot's content: the one step every host, holder, slot and area uses to show a clip by class name.
#pragma once

#include "runtime/Clip.h"

#include <string>

/// The instance name every swapped-in child gets.
inline constexpr const char* SWAP_SLOT_CHILD_NAME = "tamblet";

/// Replaces the single child of `container` by a new instance of `className`: takes the child at index 0,
/// creates the new one, names it "tamblet", adds it at index 0, swaps the depths of the old and the new child
/// (so the new one takes the old one's place in the drawing order) and removes the old one. Writes the trace
/// event "swap <container path> <class>". Returns the new child.
///
/// Throws kb::ClipError (EmptyContainer) when the container has no child — a container without a child can
/// never be filled — and (NoSuchClass) when no class has that name; in both cases nothing has changed. What a
/// failure means (ignored, retried with another name, or ending the caller's handler) is the owner's choice.
kb::Clip::Ptr swapSlotContent(kb::Clip& container, const std::string& className);
