#pragma once
// The back end's installer: its check and its installation answer as the simulation
// scripted them, at once, on the calling thread. It downloads and runs nothing.

#include "webviewcontract/installer.h"

namespace webviewbackend {

class InstallerImpl final : public wv2::Installer {
public:
    bool IsRuntimeUsable() override;
    void CheckRuntime(bool installAutomatically, const std::wstring& downloadLink,
                      wv2::CodeCallback status) override;
    void InstallRuntime(wv2::CodeCallback result) override;
};

}  // namespace webviewbackend
