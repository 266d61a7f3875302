#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "qarn/configvalue.h"
#include "simchangenotifier.h"

namespace QarnUnified::sim {

// One in-memory configuration value; every change of its text is notified. Any thread may
// read or change it: the text is locked, and the subscribers are notified without the
// lock.
class SimConfigValue final : public ConfigValue,
                             public ConfigValueNotifiers,
                             public std::enable_shared_from_this<SimConfigValue> {
public:
    explicit SimConfigValue(const std::wstring& key);

    std::shared_ptr<ConfigValueNotifiers> getNotifiers() override;
    std::wstring getValue() const override;
    bool isDefined() const override;
    void setValue(const std::wstring& value) override;
    bool equals(const std::wstring& value) const override;

    std::shared_ptr<ChangeNotifier> getValueChangedNotifier() override;

    void unset();
    std::size_t subscriberCount() const;

private:
    // Replaces the text; false when it was that already.
    bool change(std::optional<std::wstring> value);

    mutable std::mutex m_mutex;
    std::optional<std::wstring> m_value;
    std::shared_ptr<SimChangeNotifier> m_notifier;
};

}  // namespace QarnUnified::sim
