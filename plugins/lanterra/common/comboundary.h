#pragma once
// The edge between the host and the plug-in: no C++ exception leaves an operation of a
// COM interface of the plug-in, since the host is no C++ caller and would be torn down
// by one. Every exported interface operation that runs code which may throw is a
// function-try-block whose handler hands the exception to ComBoundary:
//
//     HRESULT CLanterra::loggedIn() try {
//         ...
//     } catch (...) {
//         return ComBoundary(m_runtime, "CLanterra::loggedIn");
//     }
//
// A failed allocation becomes E_OUTOFMEMORY, any other exception E_FAIL, each with an
// error line that names the operation (when there is a runtime to write it).

#include "com/hresult.h"
#include "host/pluginruntime.h"

// Only inside a handler: the result for the exception being handled, after its line.
HRESULT ComBoundary(IPluginRuntime* runtime, const char* method) noexcept;
