/*
 * Holds configuration values in memory and hands out services by type name. Each key has one
 * shared SimConfigValue, made by valueOf at its first use, so readers, writers and subscribers of
 * a key meet in the same object. loadFile checks every line of a property file before it sets any
 * value. getConfigValue and setConfigValue note the key as used, while set, unset and loadFile
 * leave that list alone. The service factory starts with a configuration service already
 * registered.
 */
#include <algorithm>
#include <fstream>
#include <optional>
#include <sstream>
#include <string_view>

#include "plekcoreutils/fileutils.h"
#include "plekcoreutils/propertyfileutil.h"
#include "plekcoreutils/stringutils.h"
#include "qarn/sim.h"
#include "simconfigvalue.h"

namespace QarnUnified::sim {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Removes the first line from `text` and returns it without its line end: a line feed, a
// carriage return and a line feed, or a lone carriage return.
std::string_view TakeLine(std::string_view& text) {
    const std::size_t end = std::min(text.find_first_of("\r\n"), text.size());
    const std::string_view line = text.substr(0, end);
    const bool crLf = text.substr(end).starts_with("\r\n");
    // For "a=1\r\nb=2", end is 3 and five characters go, leaving "b=2". The limit covers a last
    // line without a line end, where end is already the size. Text that is not empty always gets
    // shorter, which ends the loop in FirstMalformedLine.
    text.remove_prefix(std::min(end + (crLf ? 2 : 1), text.size()));
    return line;
}

// Whether the core utility library's property reader takes a line as blank, a comment or
// KEY=VALUE with a key. It skips any other line without a word; the simulation reports it.
bool IsWellFormed(std::string_view line) {
    const std::size_t first = line.find_first_not_of(" \t\f\v");
    if (first == std::string_view::npos || line[first] == '#' || line[first] == '!') {
        return true;
    }
    const std::size_t equals = line.find('=', first);
    // "=x" fails because no key stands before the sign and "key" because there is no sign; "key="
    // passes with an empty value.
    return equals != std::string_view::npos && equals != first;
}

// The number of the first line that is not well formed, counted from 1; 0 when all are.
std::size_t FirstMalformedLine(std::string_view text) {
    // With the mark left on, a first line "# note" would not begin with '#' and would count as
    // malformed.
    if (text.starts_with(kByteOrderMark)) {
        text.remove_prefix(kByteOrderMark.size());
    }
    for (std::size_t number = 1; !text.empty(); ++number) {
        if (!IsWellFormed(TakeLine(text))) {
            return number;
        }
    }
    return 0;
}

std::optional<std::string> ReadFile(const std::string& path) {
    if (!PlekCoreUtils::FileUtils::fileExists(path)) {
        return std::nullopt;
    }
    // Binary mode keeps the line ends as they are in the file; TakeLine tells them apart itself.
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return std::nullopt;
    }
    std::ostringstream text;
    // An empty file yields an empty string, not nullopt: it is readable and has no malformed line.
    text << file.rdbuf();
    return std::move(text).str();
}

}  // namespace

SimConfigService::SimConfigService() = default;
SimConfigService::~SimConfigService() = default;

// An unknown key gets an undefined value, so a subscriber can connect before any text is set. The
// lock covers the map only; callers change the value after it is released, because that notifies
// subscribers, who may call this service again.
std::shared_ptr<SimConfigValue> SimConfigService::valueOf(const std::wstring& key) {
    const std::lock_guard lock(m_mutex);
    auto& value = m_values[key];
    if (!value) {
        value = std::make_shared<SimConfigValue>(key);
    }
    return value;
}

std::shared_ptr<ConfigValue> SimConfigService::getConfigValue(const std::wstring& key) {
    {
        // This lock must end before valueOf, which takes the same mutex. Keys stay in the order of
        // their first use, each once.
        const std::lock_guard lock(m_mutex);
        if (std::find(m_keysUsed.begin(), m_keysUsed.end(), key) == m_keysUsed.end()) {
            m_keysUsed.push_back(key);
        }
    }
    return valueOf(key);
}

std::vector<std::wstring> SimConfigService::keysUsed() const {
    const std::lock_guard lock(m_mutex);
    return m_keysUsed;
}

void SimConfigService::setConfigValue(const std::wstring& key, const std::wstring& value) {
    getConfigValue(key)->setValue(value);
}

void SimConfigService::set(const std::wstring& key, const std::wstring& value) {
    valueOf(key)->setValue(value);
}

void SimConfigService::unset(const std::wstring& key) { valueOf(key)->unset(); }

SimConfigService::FileLoad SimConfigService::loadFile(const std::string& path) {
    const std::optional<std::string> text = ReadFile(path);
    if (!text) {
        return {FileLoad::Outcome::Unreadable};
    }
    // A malformed line rejects the whole file before anything is set, so a failed load leaves the
    // earlier values as they were.
    if (const std::size_t line = FirstMalformedLine(*text); line != 0) {
        return {FileLoad::Outcome::MalformedLine, line};
    }
    const auto properties = PlekCoreUtils::PropertyFileUtil::fromText(*text);
    for (const auto& [key, value] : properties.values()) {
        set(PlekCoreUtils::toWideString(key), PlekCoreUtils::toWideString(value));
    }
    return {};
}

std::map<std::wstring, std::wstring> SimConfigService::values() const {
    const std::lock_guard lock(m_mutex);
    std::map<std::wstring, std::wstring> result;
    for (const auto& [key, value] : m_values) {
        // The value's lock is taken here inside the service's. The reverse order does not arise
        // from a notice, since SimConfigValue notifies with its own lock released.
        if (value->isDefined()) {
            result.emplace(key, value->getValue());
        }
    }
    return result;
}

std::size_t SimConfigService::subscriberCount(const std::wstring& key) const {
    const std::lock_guard lock(m_mutex);
    // A lookup with find, as operator[] would add a null entry for an unknown key.
    const auto it = m_values.find(key);
    return it == m_values.end() ? 0 : it->second->subscriberCount();
}

SimServiceFactory::SimServiceFactory() : m_config(std::make_shared<SimConfigService>()) {
    setService(ConfigService::TypeName, m_config);
}

SimServiceFactory::~SimServiceFactory() = default;

// Every request is recorded, also one for a type that is not registered and gets null;
// registered() looks up without a record.
std::shared_ptr<UnifiedService> SimServiceFactory::getService(const std::string& typeName) {
    m_requests.record(typeName);
    return registered(typeName);
}

std::shared_ptr<UnifiedService> SimServiceFactory::registered(const std::string& typeName) const {
    const std::lock_guard lock(m_mutex);
    const auto it = m_services.find(typeName);
    return it == m_services.end() ? nullptr : it->second;
}

void SimServiceFactory::setService(const std::string& typeName, std::shared_ptr<UnifiedService> service) {
    const std::lock_guard lock(m_mutex);
    // A null service removes the entry.
    if (!service) {
        m_services.erase(typeName);
        return;
    }
    m_services[typeName] = std::move(service);
}

}  // namespace QarnUnified::sim
