#pragma once
// What the screen factories take from the life-cycle controller: its services, the
// resource loader, the message-box broker, the hub window (held weakly: the plug-in
// object alone decides its life, and it goes at unload with its proxy-settings monitor;
// may be empty), the logger and the host runtime (not owned).

#include <memory>

#include "common/ibambi.h"
#include "host/pluginruntime.h"
#include "pluginutils/quelvologger.h"
#include "qarn/configservice.h"
#include "qarn/contactservice.h"
#include "qarn/systemservice.h"
#include "text/iresourceloader.h"

class CHubWindow;

struct ScreenInputs {
    IPluginRuntime* runtime = nullptr;
    std::shared_ptr<QarnUnified::SystemService> system;
    std::shared_ptr<QarnUnified::ConfigService> config;
    std::shared_ptr<QarnUnified::ContactService> contact;
    std::shared_ptr<Resource::IResourceLoader> resourceLoader;
    std::shared_ptr<IBambi> bambi;
    std::weak_ptr<CHubWindow> hubWindow;
    std::shared_ptr<pluginutils::QuelvoLogger> logger;
};
