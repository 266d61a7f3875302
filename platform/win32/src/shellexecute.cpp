/*
 * Starts no program: the request is stored in the shell records, written to the journal and
 * answered with the same success value whatever the arguments are.
 */
#include "win32/shellexecute.h"

#include <cstdint>
#include <string>

#include "format.h"
#include "journal.h"
#include "shellrecords.h"

namespace {

// A value above 32: the success of ShellExecuteW.
constexpr std::uintptr_t kLaunched = 42;

// A std::wstring must not be built from null, so null becomes empty text; the stored record
// therefore does not tell the two apart.
std::wstring TextOf(LPCWSTR text) { return text == nullptr ? std::wstring() : std::wstring(text); }

}  // namespace

extern "C" HINSTANCE ShellExecuteW(HWND window, LPCWSTR operation, LPCWSTR file, LPCWSTR parameters,
                                   LPCWSTR directory, int showCommand) {
    win32::ShellRecords::instance().addExecution(win32::sim::ShellExecution{
        window, TextOf(operation), TextOf(file), TextOf(parameters), TextOf(directory), showCommand});
    win32::Journal::instance().record(
        "ShellExecuteW",
        win32::Arguments(win32::HandleText(window), win32::QuotedText(operation), win32::QuotedText(file),
                         win32::QuotedText(parameters), win32::QuotedText(directory), showCommand),
        std::to_string(kLaunched));
    // The result is a plain number in the form of a handle, meant for comparison with 32 and not
    // for use as a module.
    return reinterpret_cast<HINSTANCE>(kLaunched);
}
