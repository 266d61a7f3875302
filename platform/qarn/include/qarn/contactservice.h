#pragma once
// The framework's contact service, handed on to the sign-in life cycle: what it knows of
// the signed-in user. This base knows nobody (no name, no photo); the simulated service
// knows what its controls set.

#include <memory>
#include <string>

#include "qarn/photo.h"
#include "qarn/unifiedservice.h"

namespace QarnUnified {

class ContactService : public UnifiedService {
public:
    static constexpr const char* TypeName = "class QarnUnified::ContactService";

    ~ContactService() override;

    // The user's display name (UTF-8); empty while unknown.
    virtual std::string getDisplayName() const;
    // The user's photo of that identifier (a size of avatar), or none.
    virtual std::shared_ptr<Photo> getPhoto(const std::string& identifier) const;
};

}  // namespace QarnUnified
