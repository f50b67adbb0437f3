// The item-animation slot of a driver: the inserted item's animation clip, shown in the container
// `kelvitAnimation`.
#pragma once

#include "belts/slots/SlotOperations.h"

#include "runtime/Clip.h"

/// `KelvitAnimationSlot`, the classes `Symbol24_76` (child `areaAnimation` of the vortan, quessbrantel and
/// ulmar drivers) and `Symbol24_sivra_620` (child `areaAnimation` of the welm panel). It stops on its frame 1
/// and otherwise follows the labels its driver moves it to; its content is "kelvitani_" + item key, with
/// "kelvitani_none" for a key without a clip.
class KelvitAnimationSlot : public kb::Clip, public KelvitAnimationSlotOperations {
public:
    static constexpr const char* CONTAINER_NAME = "kelvitAnimation";
    static constexpr const char* CLASS_PREFIX = "kelvitani_";

    KelvitAnimationSlot();

    void kelvitAnimationReload(const std::string& key) override;
    /// Throws kb::ClipError (NoSuchChild) without the container, (EmptyContainer) when it is empty.
    kb::Clip::Ptr getInformation() override;
};
