#pragma once
// One configuration value: a text that may be unset, with a change notifier.

#include <memory>
#include <string>

#include "qarn/changenotifier.h"

namespace QarnUnified {

// The notifiers of a configuration value.
class ConfigValueNotifiers {
public:
    virtual ~ConfigValueNotifiers();
    virtual std::shared_ptr<ChangeNotifier> getValueChangedNotifier() = 0;
};

class ConfigValue {
public:
    virtual ~ConfigValue();
    virtual std::shared_ptr<ConfigValueNotifiers> getNotifiers() = 0;
    virtual std::wstring getValue() const = 0;  // the empty text when unset
    virtual bool isDefined() const = 0;
    virtual void setValue(const std::wstring& value) = 0;
    // Whether the text equals `value`, ignoring the case of letters.
    virtual bool equals(const std::wstring& value) const = 0;
};

}  // namespace QarnUnified
