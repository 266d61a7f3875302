#pragma once
// The common base of every service of the framework.

namespace QarnUnified {

class UnifiedService {
public:
    virtual ~UnifiedService();
};

}  // namespace QarnUnified
