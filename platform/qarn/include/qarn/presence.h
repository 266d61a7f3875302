#pragma once
// A presence as the framework reports it: a state number and a status text.

#include <cstdint>
#include <string>

namespace QarnUnified {

class Presence {
public:
    // The state numbers the client offers to choose; the framework reports others too
    // (for example while the user is in a call or presenting).
    static constexpr std::int32_t AVAILABLE = 0;
    static constexpr std::int32_t DO_NOT_DISTURB = 2;
    static constexpr std::int32_t AWAY = 4;

    virtual ~Presence();
    virtual std::int32_t getState() const = 0;  // operation 3
    // Operation 4: the status text, UTF-8; empty for a standard presence.
    virtual std::string getStatusText() const = 0;
};

}  // namespace QarnUnified
