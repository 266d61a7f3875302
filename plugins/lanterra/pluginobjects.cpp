// The library's own objects of the other subsystems, for the plug-in objects that its
// class factories make.

#include "module/dllexports.h"
#include "module/pluginobjectfactory.h"

std::shared_ptr<IPluginObjectFactory> MakePluginObjectFactory() {
    return std::make_shared<PluginObjectFactory>();
}
