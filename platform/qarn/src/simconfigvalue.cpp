/*
 * Keeps one optional text and tells subscribers when it changes. Both setValue and unset go
 * through change(), which compares and replaces under the lock, and they notify only after it has
 * returned true and released the lock.
 */
#include "simconfigvalue.h"

#include <algorithm>
#include <cwctype>
#include <string_view>

#include "plekcoreutils/stringutils.h"

namespace QarnUnified::sim {

namespace {

// "ConfigValue(key)", in one piece.
std::string NotifierName(const std::wstring& key) {
    constexpr std::string_view kPrefix = "ConfigValue(";
    const std::string utf8 = PlekCoreUtils::toString(key);
    std::string name;
    // The key "abc" needs 12 + 3 + 1 = 16 characters.
    name.reserve(kPrefix.size() + utf8.size() + 1);
    name += kPrefix;
    name += utf8;
    name += ')';
    return name;
}

}  // namespace

SimConfigValue::SimConfigValue(const std::wstring& key)
    : m_notifier(std::make_shared<SimChangeNotifier>(NotifierName(key))) {}

// The value is its own notifiers object, so it must be owned by a shared_ptr, as valueOf in the
// configuration service makes it.
std::shared_ptr<ConfigValueNotifiers> SimConfigValue::getNotifiers() { return shared_from_this(); }

std::wstring SimConfigValue::getValue() const {
    const std::lock_guard lock(m_mutex);
    // Undefined reads as empty text; only isDefined tells the two apart.
    return m_value.value_or(std::wstring());
}

bool SimConfigValue::isDefined() const {
    const std::lock_guard lock(m_mutex);
    return m_value.has_value();
}

bool SimConfigValue::change(std::optional<std::wstring> value) {
    const std::lock_guard lock(m_mutex);
    // An undefined value differs from an empty text, so setting "" on a new value is a change and
    // is notified.
    if (m_value == value) {
        return false;
    }
    m_value = std::move(value);
    return true;
}

void SimConfigValue::setValue(const std::wstring& value) {
    if (change(value)) {
        m_notifier->notify();
    }
}

bool SimConfigValue::equals(const std::wstring& value) const {
    const std::wstring text = getValue();
    // Both ends are given, so texts of different length are unequal. Case is ignored: "True"
    // equals "TRUE".
    return std::equal(text.begin(), text.end(), value.begin(), value.end(), [](wchar_t a, wchar_t b) {
        return std::towlower(static_cast<wint_t>(a)) == std::towlower(static_cast<wint_t>(b));
    });
}

std::shared_ptr<ChangeNotifier> SimConfigValue::getValueChangedNotifier() { return m_notifier; }

void SimConfigValue::unset() {
    if (change(std::nullopt)) {
        m_notifier->notify();
    }
}

std::size_t SimConfigValue::subscriberCount() const { return m_notifier->connectedCount(); }

}  // namespace QarnUnified::sim
