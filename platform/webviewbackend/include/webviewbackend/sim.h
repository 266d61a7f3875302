#pragma once
// Simulation controls of the web view's back end (the module "ebwebview2.so" beside the
// plug-in's library and the variants the tests build): how it answers the runtime check
// and the installation, how it delivers pages, and what it was asked. Used by tests and
// the simulated client, never by the plug-in.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "win32/types.h"

namespace webviewbackend::sim {

// Where a browser loads its pages and answers its scripts: on the thread that posts the
// action, before the post returns (the start), or as a task of the core utility
// library's pool, answering from the pool's thread.
enum class Delivery { Synchronous, Pool };
void setDelivery(Delivery delivery);

// The statuses that the next runtime checks answer, in order (0, ready, once they are
// used up), and the installation's result (-8, installed, at the start).
void scriptRuntime(std::vector<int> statuses, int installResult = -8);
// Whether the installer says the runtime can be used (at the start: yes).
void setRuntimeUsable(bool usable);

struct RuntimeCheck {
    bool installAutomatically = false;
    std::wstring downloadLink;
    int status = 0;
};
std::vector<RuntimeCheck> runtimeChecks();
// The result each installation answered, in order. The installer downloads and runs
// nothing.
std::vector<int> installations();

// What the settings of each context held when the context was made, in order.
struct ContextSettings {
    std::wstring initialUrl;
    bool skipRuntimeCheck = false;
    bool installRuntimeAutomatically = false;
    std::wstring downloadLink;
    std::wstring cacheFolder;
    std::wstring userDataFolder;
    std::wstring language;
    std::wstring browserArguments;
};
std::vector<ContextSettings> contexts();

// The sink interfaces in the order of their registrations' records.
enum SinkInterface { Navigation, Lifecycle, Credential, Focus };

struct BrowserState {
    HWND parent = nullptr;
    // Its native window, a hidden child of the parent until shown.
    HWND window = nullptr;
    std::array<std::uint8_t, 16> placement{};
    bool placementFlag = false;
    // The library was told that the browser exists.
    bool reported = false;
    bool closed = false;
    bool shown = false;
    int zoom = 100;
    bool focused = false;
    // The setting that the library visits (on at the start).
    bool settingOn = true;
    std::wstring userAgent;
    // The page shown: its address, the status of its load and its size.
    std::wstring url;
    long status = 0;
    std::size_t htmlBytes = 0;
    std::vector<std::wstring> navigations;
    std::vector<std::wstring> scripts;
    std::size_t reloads = 0;
    std::vector<std::wstring> cookieDeletions;
    // The sinks registered now, per interface.
    std::array<std::size_t, 4> sinks{};
    // The actions of each kind (1 to 15) queued on the pool and not run yet, the web
    // view's operations whose handlers have not been answered.
    std::array<std::size_t, 16> queued{};
};
std::vector<BrowserState> browsers();

// Every action the browsers were posted, by kind, in order.
std::vector<int> actionKinds();

// Each module that was ever loaded, by its label (the name it was built under).
struct ModuleState {
    std::string label;
    bool loaded = false;
    std::size_t classObjectRequests = 0;
    std::size_t canUnloadNowCalls = 0;
};
std::vector<ModuleState> modules();

// The user follows a link or sends a form to `url` on the newest open page that offers
// one; false when none does.
bool follow(const std::wstring& url);

// Delivery synchronous, the runtime ready, no records (the modules' stay).
void reset();

}  // namespace webviewbackend::sim
