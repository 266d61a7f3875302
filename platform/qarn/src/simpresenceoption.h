#pragma once

#include <memory>

#include "qarn/presenceoption.h"
#include "simpresence.h"

namespace QarnUnified::sim {

// An option of the simulated presence service: its presence and whether it is custom.
class SimPresenceOption final : public PresenceOption {
public:
    SimPresenceOption(std::int32_t state, std::string text, bool custom)
        : m_presence(std::make_shared<SimPresence>(state, std::move(text))), m_custom(custom) {}

    std::shared_ptr<Presence> getPresence() const override { return m_presence; }
    bool isCustom() const override { return m_custom; }

private:
    std::shared_ptr<Presence> m_presence;
    bool m_custom;
};

}  // namespace QarnUnified::sim
