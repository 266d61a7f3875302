#pragma once
// The problem-report listener: once started it is the telephony service's problem-report
// observer, and a remote request for a problem report reaches the hub window. The
// plug-in object makes it when the telephony service first reports itself connected and
// stops it when the object goes. Its body comes with the sign-in life cycle.

class IPrtListener {
public:
    virtual ~IPrtListener() = default;
    // Registers with the telephony service.
    virtual void Start() = 0;
    // Unregisters from it.
    virtual void Stop() = 0;
};
