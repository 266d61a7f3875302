/*
 * Applies a stored function to a stored window on each GetTargetRect call, without caching;
 * without a function the result is null.
 */
#include "pluginutils/targetrectcalculator.h"

#include <utility>

namespace pluginutils {

TargetRectCalculator::TargetRectCalculator(OQ::CVexaWindow target, Calculator calculator)
    : m_target(target), m_calculator(std::move(calculator)) {}

std::shared_ptr<RECT> TargetRectCalculator::GetTargetRect() const {
    if (!m_calculator) {
        return nullptr;
    }
    return m_calculator(m_target);
}

}  // namespace pluginutils
