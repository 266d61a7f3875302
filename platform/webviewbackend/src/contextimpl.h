#pragma once
// The back end's context: the settings and the installer it was made from.

#include <memory>

#include "webviewcontract/context.h"

namespace webviewbackend {

class ContextImpl final : public wv2::Context {
public:
    ContextImpl(std::shared_ptr<wv2::Settings> settings, std::shared_ptr<wv2::Installer> installer)
        : m_settings(std::move(settings)), m_installer(std::move(installer)) {}

    void GetSettings(std::shared_ptr<wv2::Settings>& settings) override { settings = m_settings; }
    void Installer(std::shared_ptr<wv2::Installer>& installer) override { installer = m_installer; }

private:
    std::shared_ptr<wv2::Settings> m_settings;
    std::shared_ptr<wv2::Installer> m_installer;
};

}  // namespace webviewbackend
