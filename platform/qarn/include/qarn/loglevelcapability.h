#pragma once
// Whether the user may change the logging level (the logger service hands it out).

namespace QarnUnified {

class LogLevelCapability {
public:
    virtual ~LogLevelCapability();
    virtual bool isChangeAllowed() const = 0;  // operation 3
};

}  // namespace QarnUnified
