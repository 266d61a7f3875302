#pragma once
// The framework's services by type name. A service's type name is the word "class", a
// blank and its namespace-qualified class name; each service class names it as TypeName.

#include <memory>
#include <string>

#include "qarn/unifiedservice.h"

namespace QarnUnified {

class ServiceFactory {
public:
    virtual ~ServiceFactory();
    // The service of that type name, or an empty reference when the framework has none.
    virtual std::shared_ptr<UnifiedService> getService(const std::string& typeName) = 0;
};

}  // namespace QarnUnified
