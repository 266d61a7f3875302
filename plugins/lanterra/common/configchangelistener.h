#pragma once
// Watches one configuration value: calls the callback with the value once when created
// and again after every change, for as long as the listener lives. The notifier holds
// only a weak reference to the listener, so its owner alone decides its life; the
// subscription ends when the listener is destroyed.
//
// Threads: the listener is made on the UI thread, and the first call happens there,
// before create returns. Every change, on whatever thread the framework reports it, is
// posted to the UI queue through the dispatch helper, so the callback always runs on the
// UI thread and no caller can forget to move there; a change whose listener is gone by
// the time it runs does nothing.

#include <functional>
#include <memory>
#include <string>

#include "common/subscription.h"
#include "qarn/configservice.h"
#include "qarn/configvalue.h"

class ConfigChangeListener : public std::enable_shared_from_this<ConfigChangeListener> {
    struct Token {};  // only create() makes listeners

public:
    using Callback = std::function<void(std::shared_ptr<QarnUnified::ConfigValue>)>;

    static std::shared_ptr<ConfigChangeListener> create(
        const std::wstring& key, const std::shared_ptr<QarnUnified::ConfigService>& config,
        Callback callback);
    ConfigChangeListener(Token, Callback callback);
    ~ConfigChangeListener();
    ConfigChangeListener(const ConfigChangeListener&) = delete;
    ConfigChangeListener& operator=(const ConfigChangeListener&) = delete;

    // Calls the callback with the value; on the UI thread.
    void onValueChanged();

private:
    std::shared_ptr<QarnUnified::ConfigValue> m_value;
    SubscriptionHolder m_subscription;
    Callback m_callback;
};
