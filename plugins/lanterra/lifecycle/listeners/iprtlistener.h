#pragma once
// The problem-report listener: once started it is the telephony service's problem-report
// observer, and a remote request for a problem report reaches the hub window. The
// plug-in object makes it when the telephony service first reports itself connected and
// stops it when the object goes (CPrtListener).

class IPrtListener {
public:
    virtual ~IPrtListener() = default;
    // Registers with the telephony service.
    virtual void start() = 0;
    // Unregisters from it.
    virtual void stop() = 0;
};
