/*
 * Builds the log text for a life-cycle state by looking its number up in a fixed table.
 */
#include "lifecycle/lifecyclestatename.h"

#include <array>
#include <string_view>

namespace {

// The position is the state's number, so the order must follow the framework's enumeration.
constexpr std::array<std::wstring_view, 7> kNames = {L"SIGNEDOUT", L"SIGNINGOUT",  L"SIGNEDIN",
                                                     L"SIGNINGIN", L"DISCOVERING", L"BROWSER_DISPLAYED",
                                                     L"RESETTING"};

}  // namespace

std::wstring LifeCycleStateToString(int state) {
    // The test for negatives comes before the cast, which would turn them into huge indexes. So 6
    // gives "RESETTING(6)", while 7 and -1 give "Unknown(7)" and "Unknown(-1)".
    const bool known = state >= 0 && static_cast<std::size_t>(state) < kNames.size();
    const std::wstring_view name = known ? kNames[static_cast<std::size_t>(state)] : L"Unknown";
    return std::wstring(name) + L"(" + std::to_wstring(state) + L")";
}
