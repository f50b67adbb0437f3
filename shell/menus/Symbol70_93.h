// The belt-picker button of the main screen: opens the belt picker.
#pragma once

#include "runtime/Clip.h"

/// One frame, stopped. A tap on its `activeButton` moves the other-menu panel (`areaMenuOther` of AppRoot)
/// to its label "henshinbelt", the belt picker.
class Symbol70_93 : public kb::Clip {
public:
    static constexpr const char* CLASS_NAME = "Symbol70_93";

    Symbol70_93();

private:
    void setUp();
};
