#pragma once
// The framework's instant-message conversation service, handed on to the text processor.

#include "qarn/unifiedservice.h"

namespace QarnUnified {

class InstantMessageConversationService : public UnifiedService {
public:
    static constexpr const char* TypeName = "class QarnUnified::InstantMessageConversationService";

    ~InstantMessageConversationService() override;
};

}  // namespace QarnUnified
