#pragma once

#include "qarn/presence.h"

namespace QarnUnified::sim {

// A presence of the simulated presence service: a fixed state and text.
class SimPresence final : public Presence {
public:
    SimPresence(std::int32_t state, std::string text) : m_state(state), m_text(std::move(text)) {}

    std::int32_t getState() const override { return m_state; }
    std::string getStatusText() const override { return m_text; }

private:
    std::int32_t m_state;
    std::string m_text;
};

}  // namespace QarnUnified::sim
