// AppRoot with its form display placed as the main screen places it, for the form display tests.
#pragma once

#include "tests/belts/SlotRuntime.h"

#include "belts/form/FormDisplayOperations.h"

#include <string>

namespace slottest {

// Puts the form display and the animation area on a SlotRuntime's AppRoot and gives tests two
// views of each slot: the operations that reload it and the clip its container shows now. A test
// sets the belt, calls a reload, then reads the shown clip. `slots` has to stay the first member,
// because the initialisers of both areas call its place().
struct FormDisplayRuntime {
    SlotRuntime slots;
    kb::Clip::Ptr areaForm = slots.place("FormDisplay", "areaForm");
    kb::Clip::Ptr areaAnimation = slots.place("areaAnimation_98", "areaAnimation");

    kb::Clip& formBody() { return *areaForm->child("formBody"); }
    kb::Clip& formBodyMid() { return *areaForm->child("formBodyMid"); }
    kb::Clip& areaFormbase() { return *areaForm->child("areaFormbase"); }

    FormBodyOperations& body() { return kb::operationsOf<FormBodyOperations>(formBody(), "formBodyReload"); }
    FormBodyOperations& middle() { return kb::operationsOf<FormBodyOperations>(formBodyMid(), "formBodyReload"); }
    FormBaseOperations& base() { return kb::operationsOf<FormBaseOperations>(areaFormbase(), "formbaseReload"); }
    FormAnimationOperations& overlay()
    {
        return kb::operationsOf<FormAnimationOperations>(*areaAnimation, "formAnimationReload");
    }

    /// The clip each slot shows.
    kb::Clip::Ptr bodyClip() { return formBody().child("lumbret")->childAt(0); }
    kb::Clip::Ptr middleClip() { return formBodyMid().child("lumbret")->childAt(0); }
    // The base slot's container is named `baseForm`, where the other three slots use `lumbret`.
    kb::Clip::Ptr baseClip() { return areaFormbase().child("baseForm")->childAt(0); }
    kb::Clip::Ptr overlayClip() { return areaAnimation->child("lumbret")->childAt(0); }

    // Only writes the member on AppRoot; it reloads no slot itself.
    void setBelt(const std::string& henshinBelt) { slots.appRoot->pilgoMember.henshinBelt = henshinBelt; }
};

} // namespace slottest
