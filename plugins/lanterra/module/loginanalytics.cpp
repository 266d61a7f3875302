/*
 * Turns one set of login values into the event's ordered list of texts and keeps nothing between
 * calls.
 */
#include "module/loginanalytics.h"

#include <sstream>

#include "quelvoutils/stringutils.h"

std::vector<std::wstring> LoginAnalyticsTexts(const LoginAnalyticsValues& values) {
    const DWORD* numbers = values.version.numbers;
    std::wostringstream version;
    // Numbers 6, 2 and 14 give "6.2.14"; the fourth goes out as a text of its own.
    version << numbers[0] << L'.' << numbers[1] << L'.' << numbers[2];
    return {version.str(),
            quelvoutils::toWideString(static_cast<unsigned int>(numbers[3])),
            values.workingSet,
            values.privateBytes,
            values.presenceServerType,
            quelvoutils::toWideString(values.signInReportFlag)};
}
