// Feeds arbitrary bytes to the simulated framework's reader of scripted sign-ins, the
// file that `quelvo-sim framework play` reads. Beyond crashes and sanitizer reports it
// checks what the format promises: a refused script names a line it has, and every step
// read carries what its kind needs (states for "states", a wait within a day).

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "qarn/simsigninscript.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

constexpr std::uint64_t kLongestWaitMs = 86400000;

std::size_t lineCount(const std::string& text) {
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
}

void checkStep(const QarnUnified::sim::SimSignInStep& step) {
    using Kind = QarnUnified::sim::SimSignInStep::Kind;
    if ((step.kind == Kind::States) == step.states.empty()) {
        std::abort();
    }
    if (step.waitMs > kLongestWaitMs || (step.kind != Kind::Wait && step.waitMs != 0)) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::size_t badLine = 0;
    const auto steps = QarnUnified::sim::parseSignInScript(text, &badLine);
    if (!steps) {
        if (badLine == 0 || badLine > lineCount(text)) {
            std::abort();
        }
        return 0;
    }
    for (const QarnUnified::sim::SimSignInStep& step : *steps) {
        checkStep(step);
    }
    return 0;
}
