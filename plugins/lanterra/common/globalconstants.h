#pragma once
// The system's fixed names, defined once: command names, local event names, setting
// values, configuration keys and a few other texts. Each constant is named after its
// text. All exist from the library's load to its unload and never change.

#include "com/bstrholder.h"
#include "win32/types.h"

// Command names under which commands are registered with, removed from and run
// through the host's command manager.
namespace CommandNames {
inline constexpr const char* RequestLogout = "RequestLogout";
inline constexpr const char* RequestRelaunch = "RequestRelaunch";
inline constexpr const char* SwitchRoomChatTabCommand = "SwitchRoomChatTabCommand";
inline constexpr const char* ShowHubWindow = "ShowHubWindow";
inline constexpr const char* HubWindowShowDialpad = "HubWindowShowDialpad";
inline constexpr const char* HubWindowCreateVoicemail = "HubWindowCreateVoicemail";
inline constexpr const char* DisableCreateVoicemail = "DisableCreateVoicemail";
inline constexpr const char* EnableCreateVoicemail = "EnableCreateVoicemail";
inline constexpr const char* UpdateSizeCmd = "UpdateSizeCmd";
// Another plug-in's: the start-conversation buttons of the hub screen and the docked
// window run it.
inline constexpr const char* CreateSpace = "CreateSpace";
inline constexpr const char* DeleteBrowserCookie = "DeleteBrowserCookie";
inline constexpr const char* ConnectToEcmCommand = "ConnectToEcmCommand";
}  // namespace CommandNames

// Selection-context properties read and written by the plug-in's commands and UI actions.
namespace CommandArguments {
inline constexpr const wchar_t* ArgumentFastLogin = L"ArgumentFastLogin";
inline constexpr const wchar_t* RoomChatTabShow = L"RoomChatTabShow";
inline constexpr const wchar_t* URISchemeContent = L"URISchemeContent";
inline constexpr const wchar_t* PopulateString = L"PopulateString";
inline constexpr const wchar_t* needResetDialpad = L"needResetDialpad";
inline constexpr const wchar_t* area_type = L"area_type";
inline constexpr const wchar_t* logical_width = L"logical_width";
inline constexpr const wchar_t* logical_height = L"logical_height";
inline constexpr const wchar_t* ParentWindowHandle = L"ParentWindowHandle";
}  // namespace CommandArguments

// Local event names: COM strings fired through the host runtime and compared, character
// by character, with the names the host passes back.
namespace LocalEventNames {
extern const com::Bstr DestroyAboutDialogEvent;
extern const com::Bstr DestroyChangePasswordDialogEvent;
extern const com::Bstr RestoreHubWindowEventName;
extern const com::Bstr hideDockedWindowEvent;
extern const com::Bstr showDockedWindowEvent;
extern const com::Bstr SetHubVisibilityStateEvent;
extern const com::Bstr shutDownEventName;
extern const com::Bstr OnPowerDownEvent;
extern const com::Bstr OnSystemStartFailedEvent;
extern const com::Bstr OnSystemLoginFailedEvent;
extern const com::Bstr OnLoginAttemptedEvent;
extern const com::Bstr onSingleSignOnBrowserDisplayedEvent;
extern const com::Bstr onSingleSignOnBrowserHiddenEvent;
extern const com::Bstr onSSOBrowserCancelEvent;
extern const com::Bstr onResetQuelvoRequestedEvent;
extern const com::Bstr onSystemTrayHubActivate;

// Whether the characters of `name` up to its first zero are those of the event name,
// case included. The length prefix of `name` is not read, so a name that the caller
// built with a longer length still matches; a null name matches nothing.
bool Matches(BSTR name, const com::Bstr& eventName);
}  // namespace LocalEventNames

// Setting values written to the configuration and compared with its texts.
namespace SettingValues {
inline constexpr const wchar_t* True = L"TRUE";
inline constexpr const wchar_t* False = L"FALSE";
inline constexpr const wchar_t* Modern = L"Modern";
inline constexpr const wchar_t* Classic = L"Classic";
inline constexpr const wchar_t* TopLeft = L"TopLeft";
inline constexpr const wchar_t* TopRight = L"TopRight";
inline constexpr const wchar_t* TopCenter = L"TopCenter";
inline constexpr const wchar_t* RightTop = L"RightTop";
inline constexpr const wchar_t* RightMiddle = L"RightMiddle";
inline constexpr const wchar_t* RightBottom = L"RightBottom";
inline constexpr const wchar_t* PositionUserDefined = L"PositionUserDefined";
inline constexpr const wchar_t* PositionUserDefinedTop = L"PositionUserDefinedTop";
inline constexpr const wchar_t* PositionUserDefinedRight = L"PositionUserDefinedRight";
inline constexpr const wchar_t* IPV4_ONLY = L"IPV4_ONLY";
inline constexpr const wchar_t* IPV6_ONLY = L"IPV6_ONLY";
inline constexpr const wchar_t* Dual_Stack = L"Dual_Stack";
inline constexpr const char* IPV4_ONLY_Narrow = "IPV4_ONLY";
inline constexpr const char* IPV6_ONLY_Narrow = "IPV6_ONLY";
inline constexpr const wchar_t* PresenceArea = L"PresenceArea";
inline constexpr const wchar_t* CallSettings = L"CallSettings";
inline constexpr const wchar_t* MultiLine = L"MultiLine";
inline constexpr const wchar_t* NotificationCenter = L"NotificationCenter";
inline constexpr const wchar_t* JoinMeeting = L"JoinMeeting";
}  // namespace SettingValues

// Configuration keys that the system reads or writes.
namespace ConfigKeys {
inline constexpr const wchar_t* ThemeSchema = L"ThemeSchema";
inline constexpr const wchar_t* ThemeSchemaBackup = L"ThemeSchemaBackup";
inline constexpr const wchar_t* HighContrastChanged = L"HighContrastChanged";
inline constexpr const wchar_t* UXModel = L"UXModel";
inline constexpr const wchar_t* UXModelUserSet = L"UXModelUserSet";
inline constexpr const wchar_t* UXModelSwitch = L"UXModelSwitch";
inline constexpr const wchar_t* IM_Enabled = L"IM_Enabled";
inline constexpr const wchar_t* EnableConvertNumberToURI = L"EnableConvertNumberToURI";
inline constexpr const wchar_t* EnableP2PDesktopShare = L"EnableP2PDesktopShare";
inline constexpr const wchar_t* ProductMode = L"ProductMode";
inline constexpr const wchar_t* PresenceServerType = L"PresenceServerType";
inline constexpr const wchar_t* AnalyticsServerUrl = L"AnalyticsServerUrl";
inline constexpr const wchar_t* AnalyticsEventListSize = L"AnalyticsEventListSize";
inline constexpr const wchar_t* EnablePRT = L"EnablePRT";
inline constexpr const wchar_t* EnableFTE = L"EnableFTE";
inline constexpr const wchar_t* MainFTEShown = L"MainFTEShown";
inline constexpr const wchar_t* TabButtonText = L"TabButtonText";
inline constexpr const wchar_t* ShowTabLabel = L"ShowTabLabel";
inline constexpr const wchar_t* DockedWindow = L"DockedWindow";
inline constexpr const wchar_t* DockedWindowPosition = L"DockedWindowPosition";
inline constexpr const wchar_t* DockedWindowManualPosition = L"DockedWindowManualPosition";
inline constexpr const wchar_t* DockedWindowHotKey = L"DockedWindowHotKey";
inline constexpr const wchar_t* DockWindowFocus = L"DockWindowFocus";
inline constexpr const wchar_t* TelemetryEnabled = L"TelemetryEnabled";
inline constexpr const wchar_t* TelemetryEnabledUserPreference = L"TelemetryEnabledUserPreference";
inline constexpr const wchar_t* QuelvoHelpLink = L"QuelvoHelpLink";
inline constexpr const wchar_t* HonourLastWindowState = L"HonourLastWindowState";
inline constexpr const wchar_t* ForceLogoutTimerDesktop = L"ForceLogoutTimerDesktop";
inline constexpr const wchar_t* IP_MODE = L"IP_MODE";
inline constexpr const wchar_t* Forgot_Password_URL = L"Forgot_Password_URL";
inline constexpr const wchar_t* BrowserCookieUrls = L"BrowserCookieUrls";
inline constexpr const wchar_t* BrowserEngineForLogin = L"BrowserEngineForLogin";
inline constexpr const wchar_t* ApplicationExit = L"ApplicationExit";
inline constexpr const wchar_t* RobustShutdown = L"RobustShutdown";
inline constexpr const wchar_t* Start_Client_On_Start_OS = L"Start_Client_On_Start_OS";
inline constexpr const wchar_t* EnableDND = L"EnableDND";
inline constexpr const wchar_t* EnableBlurVideoBackground = L"EnableBlurVideoBackground";
inline constexpr const wchar_t* BlurVideoBackgroundValue = L"BlurVideoBackgroundValue";
inline constexpr const wchar_t* PromptInvalidCertificate = L"PromptInvalidCertificate";
}  // namespace ConfigKeys

// Keys below the current user's registry root.
namespace RegistryKeys {
// Its unnamed value holds the secure-phone flag as text; a reset that removes the
// secure-phone certificate deletes the key with all below it.
inline constexpr const wchar_t* QuelvoSecurePhone = L"SOFTWARE\\Korvath\\Korvath Quelvo\\QuelvoSecurePhone";
}  // namespace RegistryKeys

// Other fixed texts.
namespace OtherTexts {
// The current user's certificate store of accepted server certificates.
inline constexpr const wchar_t* Trust = L"Trust";
// Path of the default forgot-password page on the meeting service's site, whose host
// comes from the configuration.
inline constexpr const wchar_t* ForgotPasswordPath = L"/go/connect_forgot_pw";
}  // namespace OtherTexts

// The window message that the shell sends when the task-bar button exists; registered
// by name when the library loads.
UINT TaskbarButtonCreatedMessage();
