/*
 * Rethrows the exception that the caller's handler is holding, so that one place can sort it by
 * type into a result code and an error line.
 */
#include "common/comboundary.h"

#include <exception>
#include <new>

#include "common/hostlog.h"

namespace {

// Writes nothing when the line itself cannot be made: the result says enough.
void LogStopped(IPluginRuntime* runtime, const char* method, const wchar_t* result,
                const char* what) noexcept {
    try {
        HostLog({runtime, LogLevel::Error, method}, method, L" failed with ", result, L": ", what);
    } catch (...) {
    }
}

}  // namespace

HRESULT ComBoundary(IPluginRuntime* runtime, const char* method) noexcept {
    try {
        // With no exception being handled, this ends the process through std::terminate. The
        // std::bad_alloc handler must stay before the std::exception one, its base class, which
        // would otherwise catch it first.
        throw;
    } catch (const std::bad_alloc& exception) {
        LogStopped(runtime, method, L"E_OUTOFMEMORY", exception.what());
        return E_OUTOFMEMORY;
    } catch (const std::exception& exception) {
        LogStopped(runtime, method, L"E_FAIL", exception.what());
        return E_FAIL;
    } catch (...) {
        LogStopped(runtime, method, L"E_FAIL", "an exception of no standard type");
        return E_FAIL;
    }
}
