#include "pluginutils/simpleintegeranimation.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "pluginutils/timerutils.h"

namespace {

constexpr int kShortestStepMs = 10;

}  // namespace

SimpleIntegerAnimation::~SimpleIntegerAnimation() { EndAnimation(); }

void SimpleIntegerAnimation::Init(int minimum, int maximum, int value, int durationMs, IAnimationHost* host,
                                  int stepMs) {
    m_host = host;
    m_stepMs = std::max(stepMs, kShortestStepMs);
    SetInitValues(minimum, maximum, value, durationMs);
}

void SimpleIntegerAnimation::SetInitValues(int minimum, int maximum, int value, int durationMs) {
    m_minimum = minimum;
    m_maximum = maximum;
    m_value = value;
    m_durationMs = std::max(durationMs, 0);
}

void SimpleIntegerAnimation::AnimateForward() { Run(true); }

void SimpleIntegerAnimation::AnimateBackward() { Run(false); }

void SimpleIntegerAnimation::EndAnimation() {
    if (m_timer != 0) {
        pluginutils::TimerUtils::EndTimer(m_timer);
        m_timer = 0;
    }
}

void SimpleIntegerAnimation::Run(bool forward) {
    EndAnimation();
    m_first = m_value;
    m_forward = forward;
    m_timer = pluginutils::TimerUtils::SetTimer([this] { Step(); }, static_cast<UINT>(m_stepMs), 1, true);
}

// The step's length is the whole way over the number of steps a run across it takes, at
// least 1; the last step stops at the target. The run has ended before its last step is
// reported, so that the host may start the next one from there.
void SimpleIntegerAnimation::Step() {
    const std::int64_t way = std::abs(static_cast<std::int64_t>(m_maximum) - m_minimum);
    const std::int64_t steps = std::max<std::int64_t>(m_durationMs / m_stepMs, 1);
    const std::int64_t length = std::max<std::int64_t>((way + steps - 1) / steps, 1);
    const int target = Target();
    const std::int64_t left = static_cast<std::int64_t>(target) - m_value;
    m_value = std::abs(left) <= length ? target : static_cast<int>(m_value + (left > 0 ? length : -length));
    if (m_value == target) {
        EndAnimation();
    }
    if (m_host != nullptr) {
        m_host->OnAnimationStep(m_first, m_value);
    }
}
