#pragma once
// wv2::Installer: the back end's check and installation of the browser runtime. Its
// callbacks take one code and answer 0; the back end may call them later, on any thread.

#include <functional>
#include <string>

namespace wv2 {

using CodeCallback = std::function<int(int code)>;

// The runtime check's statuses as the library reads them; the back end may give others.
inline constexpr int kRuntimeReady = 0;
inline constexpr int kRuntimeMissing = -1;
inline constexpr int kRuntimeToInstall = -4;
// The installation's result that means installed.
inline constexpr int kRuntimeInstalled = -8;

class Installer {
public:
    virtual ~Installer() = default;  // 0
    // 1: whether the runtime can be used.
    virtual bool IsRuntimeUsable() = 0;
    // 2: checks the runtime and calls `status` with the status.
    virtual void CheckRuntime(bool installAutomatically, const std::wstring& downloadLink,
                              CodeCallback status) = 0;
    // 3: installs the runtime and calls `result` with the result.
    virtual void InstallRuntime(CodeCallback result) = 0;
};

}  // namespace wv2
