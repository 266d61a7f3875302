/*
 * Turns a fixed list of rows into a map from banner kind to its pictures and text colour index,
 * which callers look up by kind. Each row yields two resource objects tied to the plugin module. A
 * kind without a row is absent from the map, so a lookup must handle not finding it.
 */
#include "signin/banner/messageresources.h"

#include "common/pluginmodule.h"
#include "text/resourceobject.h"

namespace {

struct KindRow {
    IMessageWidget::MessageType kind;
    UINT icon;
    const wchar_t* iconName;
    UINT background;
    const wchar_t* backgroundName;
    int colourIndex;
};

constexpr KindRow kRows[] = {
    {IMessageWidget::Alert, 22034, L"Alert icon", 27068, L"Alert background", 66},
    {IMessageWidget::Error, 22033, L"Error icon", 22036, L"Error background", 64},
    {IMessageWidget::Info, 27063, L"Info icon", 27064, L"Info background", 65},
};

std::map<IMessageWidget::MessageType, std::shared_ptr<MessageResources>> BuildTable() {
    std::map<IMessageWidget::MessageType, std::shared_ptr<MessageResources>> table;
    const HINSTANCE module = PluginModule::Instance();
    for (const KindRow& row : kRows) {
        auto resources = std::make_shared<MessageResources>();
        resources->background =
            std::make_shared<Resource::ResourceObject>(module, row.background, row.backgroundName);
        resources->icon = std::make_shared<Resource::ResourceObject>(module, row.icon, row.iconName);
        resources->colourIndex = row.colourIndex;
        table.emplace(row.kind, std::move(resources));
    }
    return table;
}

}  // namespace

const std::map<IMessageWidget::MessageType, std::shared_ptr<MessageResources>>& MessageKindTable() {
    // Initialising a local static is thread-safe and waits for the first call, so the module
    // handle is not read before then.
    static const auto table = BuildTable();
    return table;
}
