#pragma once
// An edit element of a layout as a value: the handle of one library window, or none.

#include "oq/vexaeditbaset.h"
#include "oq/vexawindow.h"

namespace OQ {

template <class TBase = CVexaWindow>
class CVexaEditT : public CVexaEditBaseT<TBase> {
public:
    CVexaEditT() = default;
    explicit CVexaEditT(HVEXAWND window) : CVexaEditBaseT<TBase>(window) {}
};

}  // namespace OQ
