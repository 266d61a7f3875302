#pragma once
// "RequestLogout": signs the user out through the service framework when the caller
// says how ("ArgumentFastLogin"), then tells the host runtime that the sign-out is done.

#include <memory>
#include <string>

#include "host/pluginruntime.h"
#include "pluginutils/command.h"
#include "qarn/servicefactory.h"

class LogoutCommand final : public pluginutils::Command {
public:
    // Neither is owned.
    LogoutCommand(IPluginRuntime* runtime, QarnUnified::ServiceFactory* serviceFactory)
        : m_runtime(runtime), m_serviceFactory(serviceFactory) {}

    // Fast login only for "ArgumentFastLogin" exactly "TRUE"; without the argument the
    // framework is not asked. The runtime hears of the sign-out in every case.
    void execute(std::shared_ptr<QuelvoSelectionContextStruct> context) override;
    bool isEnabled() const override { return true; }
    std::string getName() const override;

private:
    IPluginRuntime* m_runtime;
    QarnUnified::ServiceFactory* m_serviceFactory;
};
