/*
 * Ties a callback to the change notifier of one configuration value. The value is fetched and the
 * subscription stored before the first call, so a change during that call is already noticed.
 */
#include "common/configchangelistener.h"

#include "common/uithreaddispatch.h"

std::shared_ptr<ConfigChangeListener> ConfigChangeListener::create(
    const std::wstring& key, const std::shared_ptr<QarnUnified::ConfigService>& config, Callback callback) {
    auto listener = std::make_shared<ConfigChangeListener>(Token{}, std::move(callback));
    listener->m_value = config->getConfigValue(key);
    // Done here and not in the constructor, because weak_from_this gives an empty pointer until
    // make_shared has finished.
    listener->m_subscription = listener->m_value->getNotifiers()->getValueChangedNotifier()->connect(
        MakeUiThreadCallback(listener->weak_from_this(), &ConfigChangeListener::onValueChanged));
    listener->onValueChanged();
    return listener;
}

ConfigChangeListener::ConfigChangeListener(Token, Callback callback) : m_callback(std::move(callback)) {}

ConfigChangeListener::~ConfigChangeListener() {
    // The subscription ends before the callback is emptied.
    DisconnectSubscription(m_subscription);
    m_callback = nullptr;
}

void ConfigChangeListener::onValueChanged() {
    if (m_callback) {
        m_callback(m_value);
    }
}
