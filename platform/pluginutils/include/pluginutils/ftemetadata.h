#pragma once
// One coach mark of the first-run tour, as its owner describes it to the coach-mark
// manager (FTEManager).

#include <cstdint>
#include <memory>
#include <string>

#include "pluginutils/targetrectcalculator.h"

namespace pluginutils {

struct FTEMetaData {
    // The coach mark's key, by which the manager finds it.
    std::wstring name;
    std::int32_t id = 0;
    // The explanation the coach mark shows.
    std::wstring text;
    // Two further texts of the coach mark; the client leaves them empty.
    std::wstring secondText;
    std::wstring thirdText;
    // Where the coach mark sits beside its target: a placement code of the manager (the
    // client uses 0, 2 and 3).
    std::int32_t placement = 0;
    // A further option of the coach mark; the client sets it to 1.
    std::int32_t option = 0;
    // What the coach mark points at; empty until the owner binds it to a control.
    std::shared_ptr<TargetRectCalculator> target;
};

}  // namespace pluginutils
