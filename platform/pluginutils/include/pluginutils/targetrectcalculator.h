#pragma once
// Where a coach mark points: a control of a window and the operation that gives the
// control's rectangle in screen pixels, asked each time the coach mark is placed.

#include <functional>
#include <memory>

#include "oq/vexawindow.h"
#include "win32/types.h"

namespace pluginutils {

class TargetRectCalculator {
public:
    // The rectangle of a control in screen pixels, or an empty reference when there is
    // nothing to point at (the control is hidden, gone, or its rectangle is empty).
    using Calculator = std::function<std::shared_ptr<RECT>(OQ::CVexaWindow)>;

    TargetRectCalculator(OQ::CVexaWindow target, Calculator calculator);

    const OQ::CVexaWindow& GetTarget() const { return m_target; }
    // The calculator's answer for the target; an empty reference without a calculator.
    std::shared_ptr<RECT> GetTargetRect() const;

private:
    OQ::CVexaWindow m_target;
    Calculator m_calculator;
};

}  // namespace pluginutils
