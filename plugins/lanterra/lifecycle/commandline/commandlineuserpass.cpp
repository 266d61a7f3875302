#include "lifecycle/commandline/commandlineuserpass.h"

#include <cstring>
#include <string_view>

#include "plekcoreutils/stringutils.h"

std::shared_ptr<CommandLineCredentials> ParseUserPassValue(const qarn::SecureString& value) {
    qarn::SecureBuffer clear;
    value.get(clear);
    const std::string_view text(clear.c_str(), std::strlen(clear.c_str()));
    if (!text.starts_with('=')) {
        return nullptr;
    }
    const std::string_view rest = text.substr(1);
    const std::size_t colon = rest.find(':');
    if (colon == std::string_view::npos || colon == 0 || colon + 1 == rest.size()) {
        return nullptr;
    }
    auto credentials = std::make_shared<CommandLineCredentials>();
    credentials->userName = PlekCoreUtils::toWideString(rest.substr(0, colon));
    credentials->password = qarn::SecureString(rest.substr(colon + 1));
    return credentials;
}
