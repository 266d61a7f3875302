/*
 * Builds, shows and serves the notification icon's pop-up menu. Show fills the item list from the
 * presence service, remembers which command id stands for which presence option, runs the menu and
 * acts on the returned choice. OnCommand can also receive a presence command and resolves it
 * through the same map, so the map must match the menu shown last. Both paths check first whether
 * the user's presence may change, and both end in SetPresence. The owner is held weakly and locked
 * anew on each use, and the services are fetched from it each time.
 */
#include "hubwindow/tray/notificationareamenu.h"

#include <string>

#include "com/bstrholder.h"
#include "common/globalconstants.h"
#include "common/hostlog.h"
#include "common/pluginmodule.h"
#include "common/servicelookup.h"
#include "host/customstatushost.h"
#include "oq/vexaapp.h"
#include "oq/vexaappext.h"
#include "oq/vexalocalizationhelper.h"
#include "pluginutils/menu_v2/customseparator.h"
#include "pluginutils/menu_v2/style.h"
#include "pluginutils/menu_v2/textitembuilder.h"
#include "pluginutils/presenceutils.h"
#include "qarn/configservice.h"
#include "qarn/systemservice.h"
#include "quelvoutils/configutils.h"
#include "quelvoutils/stringutils.h"
#include "win32/activation.h"
#include "win32/input.h"
#include "win32/messages.h"
#include "win32/window.h"

namespace {

constexpr const char* kShowMethod = "CTrayIconImpl<class CHubWindow>::Show_OwnerDrawnMenu";
constexpr const char* kSelectedMethod = "CTrayIconImpl<class CHubWindow>::OnTrayMenuItemSelected";
constexpr const char* kCommandMethod = "CTrayIconImpl<class CHubWindow>::OnCommand";

constexpr int kItemWidth = 200;
constexpr int kFontSize = 10;
constexpr const wchar_t* kFontFace = L"Segoe UI";
constexpr int kDeleteImageMargin = 190;
constexpr UINT kAddCustomStatusString = 226;
constexpr UINT kExitString = 223;
constexpr UINT kExitPictureId = 22009;
constexpr const char* kPhoneMode = "Phone_Mode";

// The pictures of the two sets, by key (0 to 6).
constexpr int kNormalPictureIds[7] = {21996, 21998, 22000, 21997, 21999, 22001, 22009};
// Key 6 has the same picture in both sets, and the Exit item uses that picture too.
constexpr int kAccessiblePictureIds[7] = {22002, 22005, 22007, 22004, 22006, 22008, 22009};

std::shared_ptr<menu_v2::MenuItem> Separator() {
    auto separator = std::make_shared<menu_v2::CustomSeparator>();
    separator->width = kItemWidth;
    return separator;
}

// Sets what the text items have in common. The builder belongs to the caller and comes back by
// reference, so it must outlive the chained calls that follow.
menu_v2::TextItemBuilder& TextItem(menu_v2::TextItemBuilder& builder, UINT commandId, std::wstring text,
                                   int xOffset, int yOffset) {
    return builder.command_id(commandId)
        .width(kItemWidth)
        .text(std::move(text))
        .text_x_offset(xOffset)
        .text_y_offset(yOffset)
        .text_font_size(kFontSize)
        .text_font_style(kFontFace);
}

com::ComPtr<OQ::IVexaPic> Picture(int pictureId) {
    return OQ::CVexaApp::GetCurrentSession()->GetVexaPicture(
        PluginModule::Instance(), static_cast<UINT>(pictureId), OQ::CVexaAppExt::GetDpiForWindow(nullptr));
}

std::wstring LocalizedText(UINT stringId, const std::vector<std::wstring>& arguments = {}) {
    return VEXALocalizationHelper::GetLocalizedCString(PluginModule::Instance(), stringId, arguments);
}

// An option of the service's list as the menu reads it; nothing for an option (or a
// presence) that is not there.
std::optional<traymenu::Option> OptionValue(const std::shared_ptr<QarnUnified::PresenceOption>& option,
                                            bool standard) {
    const std::shared_ptr<QarnUnified::Presence> presence = option ? option->getPresence() : nullptr;
    if (!presence) {
        return std::nullopt;
    }
    const std::int32_t state = presence->getState();
    // A standard option is labelled from its state number, any other from the presence's own text;
    // the state and status text are kept alongside for comparison and setting.
    return traymenu::Option{{state, presence->getStatusText()},
                            standard ? pluginutils::PresenceUtils::presenceStateToWideString(state)
                                     : pluginutils::PresenceUtils::getPresenceText(presence, false)};
}

std::optional<traymenu::Presence> OwnPresence(QarnUnified::PresenceService& service) {
    // The flag affects just the label, which is dropped here, so passing true has no influence on
    // the result.
    const std::optional<traymenu::Option> own = OptionValue(service.getOwnPresenceOption(), true);
    return own ? std::optional<traymenu::Presence>(own->presence) : std::nullopt;
}

}  // namespace

NotificationAreaMenu::NotificationAreaMenu(HWND window, int dpi,
                                           std::weak_ptr<INotificationAreaMenuOwner> owner)
    : m_window(window), m_owner(std::move(owner)), m_menuHost(window) {
    m_menuHost.set_style(menu_v2::PresencePluginItem_style());
    m_menuHost.set_dpi(dpi);
}

void NotificationAreaMenu::DrawItem(WPARAM wParam, LPARAM lParam) { m_menuHost.draw_item(wParam, lParam); }

void NotificationAreaMenu::MeasureItem(WPARAM wParam, LPARAM lParam) { m_menuHost.measure(wParam, lParam); }

bool NotificationAreaMenu::ProcessMenuChar(WPARAM wParam, LPARAM lParam, LRESULT& result) {
    return m_menuHost.process_menuchar(wParam, lParam, result);
}

void NotificationAreaMenu::SetDpi(int dpi) { m_menuHost.set_dpi(dpi); }

// The menu's own loop runs inside; the menu keeps itself alive through it, and asks for
// its owner again once the menu has closed.
void NotificationAreaMenu::Show() {
    // This needs the object to be owned by a shared_ptr already; otherwise shared_from_this throws
    // std::bad_weak_ptr.
    const std::shared_ptr<NotificationAreaMenu> self = shared_from_this();
    Items items;
    POINT point{0, 0};
    {
        // The strong reference to the owner ends with this block, before the menu's loop starts,
        // so an open menu does not keep the owner alive.
        const std::shared_ptr<INotificationAreaMenuOwner> owner = m_owner.lock();
        if (!owner) {
            return;
        }
        HostLog({owner->GetPluginRuntime(), LogLevel::Trace, kShowMethod},
                L"Right mouse click on Quelvo icon in system tray.");
        GetCursorPos(&point);
        // Cleared before the presence test, so that a menu without presence items leaves no ids of
        // an earlier menu for OnCommand to find.
        m_optionMap.clear();
        const bool presenceOffered = PresenceOffered(*owner);
        // A notification icon's menu closes on a click elsewhere only if its owner window is in
        // the foreground when the menu opens.
        SetForegroundWindow(m_window);
        if (presenceOffered) {
            AddPresenceItems(*owner, items);
            AddCustomStatusItem(items);
        }
        // Added outside the condition, so the menu has an Exit item even when signed out or
        // without services.
        AddExitItem(*owner, items);
    }
    m_menuHost.set_style(menu_v2::PresencePluginItem_style());
    const menu_v2::MenuChoice choice = m_menuHost.show_menu(point, items, 0);
    // A dismissed menu gives command id 0, which the handler ignores.
    OnTrayMenuItemSelected(choice);
    // The empty message forces a task switch to the window after the menu closes; without it the
    // next menu may vanish as soon as it opens.
    PostMessageW(m_window, WM_NULL, 0, 0);
}

// Besides answering, this selects the picture set that AddPresenceItems reads, so it has to run
// before that method.
bool NotificationAreaMenu::PresenceOffered(INotificationAreaMenuOwner& owner) {
    QarnUnified::ServiceFactory* const serviceFactory = owner.GetServiceFactory();
    const std::shared_ptr<QarnUnified::SystemService> system = GetSystemService(serviceFactory);
    if (!system) {
        HostLog({owner.GetPluginRuntime(), LogLevel::Trace, kShowMethod},
                L"No system service: the menu offers no presence.");
        return false;
    }
    const bool noPresence = system->isTeamMessagingMode();
    // The pictures are chosen before the sign-in and phone-mode tests, so they may be loaded
    // although the answer turns out false.
    if (!noPresence) {
        LoadPresencePictures(serviceFactory);
    }
    const std::shared_ptr<QarnUnified::Product> product = system->getProduct();
    const bool phoneMode =
        product && quelvoutils::caseInsensitiveStringEquals(product->getProductMode(), kPhoneMode);
    if (!owner.IsSignedIn() || phoneMode || noPresence) {
        return false;
    }
    const std::shared_ptr<QarnUnified::PresenceService> presence = GetPresenceService(serviceFactory);
    if (!presence) {
        HostLog({owner.GetPluginRuntime(), LogLevel::Trace, kShowMethod},
                L"No presence service: the menu offers no presence.");
        return false;
    }
    // When the user's presence is blocked, the presence items are left out altogether, including
    // the one for adding a custom status.
    return !IsPresenceChangeBlocked(*presence);
}

void NotificationAreaMenu::AddPresenceItems(INotificationAreaMenuOwner& owner, Items& items) {
    const std::shared_ptr<QarnUnified::PresenceService> presence =
        GetPresenceService(owner.GetServiceFactory());
    const std::shared_ptr<QarnUnified::PresenceService::PresenceOptions> list =
        presence ? presence->getPresenceOptions() : nullptr;
    if (!list) {
        return;
    }
    // Gaps are kept as empty values so that an index means the same option here and in the
    // service's list; dropping them would tie command ids to the wrong options.
    std::vector<std::optional<traymenu::Option>> options;
    for (std::size_t index = 0; index < list->size(); ++index) {
        options.push_back(OptionValue((*list)[index], index < traymenu::kStandardOptions));
    }
    // Covers both a list that is too short and a gap within it. The number logged counts from 1,
    // so index 0 is reported as option 1.
    for (std::size_t index = 0; index < traymenu::kStandardOptions; ++index) {
        if (index >= options.size() || !options[index]) {
            HostLog({owner.GetPluginRuntime(), LogLevel::Error, kShowMethod}, L"Standard presence option ",
                    index + 1, L" is missing; its entry is left out.");
        }
    }
    const std::vector<traymenu::Entry> entries =
        traymenu::Entries(options, IsDndEnabled(owner.GetServiceFactory()));
    for (const traymenu::Entry& entry : entries) {
        // The map holds weak references, so it does not keep an option alive once the service lets
        // it go. Entry.option indexes the service's list.
        m_optionMap[entry.commandId] = (*list)[entry.option];
    }
    // The user's own presence is read after the entries are made, because the current item is
    // expressed as one of their command ids; it is empty when none applies.
    const std::optional<UINT> current = traymenu::CurrentCommandId(entries, options, OwnPresence(*presence));
    for (const traymenu::Row& row : traymenu::PresenceRows(entries, current)) {
        if (row.separator) {
            items.push_back(Separator());
            continue;
        }
        const traymenu::Entry& entry = entries[row.entry];
        // Goes through the map just filled. The lock can yield null, in which case the item counts
        // as not custom.
        const std::shared_ptr<QarnUnified::PresenceOption> option = FindPresenceOption(entry.commandId);
        menu_v2::TextItemBuilder builder;
        TextItem(builder, entry.commandId, entry.text, 28, 3)
            .normal_image_height(13)
            .normal_image_width(19)
            .normal_image_horisontal_margin(2)
            .normal_image_vertical_margin(4)
            .normal_image(m_currentPictures != nullptr ? m_currentPictures->at(row.pictureKey) : nullptr)
            .owner_drawn(true)
            .custom(option && option->isCustom())
            .delete_image_horisontal_margin(kDeleteImageMargin);
        items.push_back(builder.build());
    }
}

// Brings its own separator, as does the Exit item, so either can follow whatever stands above it.
// The id is not entered in the option map; the selection handler tests for it by value.
void NotificationAreaMenu::AddCustomStatusItem(Items& items) const {
    items.push_back(Separator());
    menu_v2::TextItemBuilder builder;
    TextItem(builder, traymenu::kAddCustomStatusId, LocalizedText(kAddCustomStatusString), 10, 2)
        .owner_drawn(true);
    items.push_back(builder.build());
}

void NotificationAreaMenu::AddExitItem(INotificationAreaMenuOwner& owner, Items& items) {
    IPluginRuntime* const runtime = owner.GetPluginRuntime();
    // Without a runtime the product name is an empty string, and the Exit text is still built with
    // it.
    const std::wstring productName =
        runtime != nullptr ? com::Bstr::Adopt(runtime->GetProductDisplayName()).Str() : std::wstring();
    items.push_back(Separator());
    menu_v2::TextItemBuilder builder;
    TextItem(builder, traymenu::kExitId, LocalizedText(kExitString, {productName}), 28, 3)
        .normal_image_height(12)
        .normal_image_width(12)
        .normal_image_horisontal_margin(10)
        .normal_image_vertical_margin(5)
        .normal_image(Picture(kExitPictureId))
        .owner_drawn(true);
    items.push_back(builder.build());
}

// Exit works in every state; the rest only while the presence may change. A custom
// status is deleted only when the menu tells that the click landed on its delete image.
void NotificationAreaMenu::OnTrayMenuItemSelected(const menu_v2::MenuChoice& choice) {
    // The owner may have gone while the menu was open, so it is locked again here and the choice
    // is dropped when that fails.
    const std::shared_ptr<INotificationAreaMenuOwner> owner = m_owner.lock();
    if (choice.command_id == 0 || !owner) {
        return;
    }
    // Tested before the presence service is fetched, so that a missing service or a blocked
    // presence cannot stop the user from leaving.
    if (choice.command_id == traymenu::kExitId) {
        owner->ExitApplication();
        return;
    }
    IPluginRuntime* const runtime = owner->GetPluginRuntime();
    const std::shared_ptr<QarnUnified::PresenceService> presence =
        GetPresenceService(owner->GetServiceFactory());
    if (!presence) {
        HostLog({runtime, LogLevel::Trace, kSelectedMethod}, L"No presence service: the choice is ignored.");
        return;
    }
    // Asked again although PresenceOffered has already asked, because the presence can change
    // while the menu is open.
    if (IsPresenceChangeBlocked(*presence)) {
        return;
    }
    if (choice.command_id == traymenu::kAddCustomStatusId) {
        AddCustomStatus(runtime);
        return;
    }
    const std::shared_ptr<QarnUnified::PresenceOption> option = FindPresenceOption(choice.command_id);
    const std::shared_ptr<QarnUnified::Presence> chosen = option ? option->getPresence() : nullptr;
    if (!chosen) {
        return;
    }
    // Both conditions are needed: a click elsewhere on a custom entry sets that status, and a
    // standard entry is never deleted.
    if (option->isCustom() && choice.on_delete_image) {
        presence->deleteCustomStatus(chosen->getState(), chosen->getStatusText());
        return;
    }
    SetPresence(runtime, *presence, *option);
}

void NotificationAreaMenu::AddCustomStatus(IPluginRuntime* runtime) const {
    com::ComPtr<ICustomStatusHost> host;
    if (runtime != nullptr) {
        runtime->QueryInterface(ICustomStatusHost::iid, host.ReleaseAndGetVoidAddressOf());
    }
    // The pointer is still null when there is no runtime or the runtime does not provide the
    // interface, so one test covers both cases.
    if (!host) {
        HostLog({runtime, LogLevel::Trace, kSelectedMethod}, L"The host offers no custom statuses; skipped.");
        return;
    }
    host->AddCustomStatus();
}

// Sets the option's presence and reports it: whether it is a custom status and the
// length of its text (0 for a standard presence).
void NotificationAreaMenu::SetPresence(IPluginRuntime* runtime, QarnUnified::PresenceService& presence,
                                       const QarnUnified::PresenceOption& option) const {
    const std::shared_ptr<QarnUnified::Presence> chosen = option.getPresence();
    if (!chosen) {
        return;
    }
    // The presence is set before the runtime is tested, so a missing runtime costs the analytics
    // event and not the user's choice.
    presence.setPresence(chosen->getState(), chosen->getStatusText());
    if (runtime == nullptr) {
        return;
    }
    const bool custom = option.isCustom();
    // Only the length of a custom text goes into the event, not the text itself: a custom status
    // shown as "Lunch" is reported as "true" and "5".
    const std::size_t length = custom ? pluginutils::PresenceUtils::getPresenceText(chosen, false).size() : 0;
    runtime->SendAnalyticsEvent(com::Bstr(L"PRESENCE").Get(), com::Bstr(L"SET_PRESENCE").Get(),
                                {custom ? L"true" : L"false", std::to_wstring(length)});
}

// A blocked presence swallows the command; otherwise the rest of the message map sees
// it too. Only an entry of the menu shown last, and only while signed in, sets a presence.
LRESULT NotificationAreaMenu::OnCommand(WPARAM wParam, BOOL& handled) {
    const std::shared_ptr<INotificationAreaMenuOwner> owner = m_owner.lock();
    const std::shared_ptr<QarnUnified::PresenceService> presence =
        owner ? GetPresenceService(owner->GetServiceFactory()) : nullptr;
    if (!presence) {
        HostLog({owner ? owner->GetPluginRuntime() : nullptr, LogLevel::Trace, kCommandMethod},
                L"No presence service: the command is no presence choice.");
        handled = FALSE;
        return 0;
    }
    if (IsPresenceChangeBlocked(*presence)) {
        // Returns without touching `handled`, unlike the other exits, which set it to FALSE; this
        // difference is what keeps a blocked command from going further.
        return 0;
    }
    // The whole wParam is looked up, so a WM_COMMAND with a notification code in its high word
    // matches an entry only if the complete value equals its id.
    const std::shared_ptr<QarnUnified::PresenceOption> option =
        owner->IsSignedIn() ? FindPresenceOption(wParam) : nullptr;
    if (option) {
        SetPresence(owner->GetPluginRuntime(), *presence, *option);
    }
    handled = FALSE;
    return 0;
}

// States 3 and 6 of the user's own presence let nobody change it.
bool NotificationAreaMenu::IsPresenceChangeBlocked(QarnUnified::PresenceService& presence) const {
    // An own presence that cannot be read counts as not blocked.
    const std::optional<traymenu::Presence> own = OwnPresence(presence);
    return own && (own->state == 3 || own->state == 6);
}

// Do-not-disturb is offered unless "EnableDND" is set to something other than "True".
bool NotificationAreaMenu::IsDndEnabled(QarnUnified::ServiceFactory* serviceFactory) const {
    const std::shared_ptr<QarnUnified::ConfigService> config = GetConfigService(serviceFactory);
    const std::shared_ptr<QarnUnified::ConfigValue> value =
        config ? config->getConfigValue(ConfigKeys::EnableDND) : nullptr;
    // A missing service, a missing value and an undefined value each count as enabled; the text is
    // compared only once a defined value is there.
    return !value || !value->isDefined() ||
           quelvoutils::caseInsensitiveStringEquals(value->getValue(), L"True");
}

std::shared_ptr<QarnUnified::PresenceOption> NotificationAreaMenu::FindPresenceOption(
    WPARAM commandId) const {
    const auto found = m_optionMap.find(static_cast<UINT>(commandId));
    // On 64-bit Windows the cast drops the upper half of the WPARAM. Comparing the key with the
    // full value refuses 0x100000000 plus an id, which would otherwise pass for that id.
    if (found == m_optionMap.end() || found->first != commandId) {
        return nullptr;
    }
    return found->second.lock();
}

// Runs each time presence is considered for a new menu, so a changed setting takes effect the next
// time the menu opens. A missing service or value selects the normal set.
void NotificationAreaMenu::LoadPresencePictures(QarnUnified::ServiceFactory* serviceFactory) {
    const std::shared_ptr<QarnUnified::ConfigService> config = GetConfigService(serviceFactory);
    const std::shared_ptr<QarnUnified::ConfigValue> value =
        config ? config->getConfigValue(quelvoutils::ConfigUtils::GwlUtils::getAccessiblePresenceKey())
               : nullptr;
    const bool accessible =
        value &&
        quelvoutils::caseInsensitiveStringEquals(
            value->getValue(), quelvoutils::ConfigUtils::GwlUtils::getEnableAccessiblePresenceValue());
    // Points into one of the two cache members. A filled cache is not emptied or refilled here, so
    // the pointer stays valid while this object lives.
    m_currentPictures = accessible ? &Pictures(m_accessiblePictures, kAccessiblePictureIds)
                                   : &Pictures(m_normalPictures, kNormalPictureIds);
}

// A set is loaded once, at the DPI of no window, and kept.
const NotificationAreaMenu::PictureSet& NotificationAreaMenu::Pictures(std::optional<PictureSet>& cache,
                                                                       const int (&pictureIds)[7]) {
    // Filled on first use, so the other set costs nothing until the setting asks for it; after
    // that, switching back and forth loads nothing again.
    if (!cache) {
        cache.emplace();
        for (int key = 0; key < 7; ++key) {
            (*cache)[key] = Picture(pictureIds[key]);
        }
    }
    return *cache;
}
