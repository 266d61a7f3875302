#pragma once
// The embedded browser library: an Internet-Explorer-based browser control. The library
// makes a browser object (create_web_browser), which is attached to a parent window
// (its own window becomes a child of it), loads addresses, keeps the process's cookies,
// runs scripts and reports the pages' events to the sink set on it, on the UI thread,
// through the UI queue. destroy_web_browser ends a browser: no event of it comes after.
//
// Texts that may carry secrets (addresses and pages) cross as views of the library's
// clear buffers, valid for the call (an event) or until the browser's next page (the
// page content); the caller copies what it keeps.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "win32/types.h"

class IWebBrowser;

// The events of a browser. The library provides the constructor, the destructor and
// char_limit_reached; the other three are the sink's.
class IWebBrowserEvent {
public:
    IWebBrowserEvent();
    virtual ~IWebBrowserEvent();
    // Before the browser loads an address it was sent to: true cancels the navigation.
    virtual bool before_navigate(IWebBrowser* browser, std::string_view url) = 0;
    // The page of the address (the last one, after redirects) has loaded.
    virtual void document_complete(IWebBrowser* browser, std::string_view url) = 0;
    // The address could not be loaded: an HTTP error status (400 and above), or the
    // engine's status of a failure (INET_E_INVALID_CERTIFICATE, 0x800C0019, when the
    // server's certificate was not accepted; INET_E_RESOURCE_NOT_FOUND, 0x800C0005, for
    // every other failure; INET_E_REDIRECT_FAILED, 0x800C0014, for too many redirects).
    virtual void navigate_error(IWebBrowser* browser, std::string_view url, long status) = 0;
    // A text field reached its limit; nothing happens unless overridden.
    virtual void char_limit_reached(long length);
};

class IWebBrowser {
public:
    virtual ~IWebBrowser();
    // Makes the browser's window as a child of `parent` (hidden); false when the parent
    // is no window or the browser is attached already.
    virtual bool attach(HWND parent, int reserved1, int reserved2) = 0;
    // The two set-up steps around the event sink; recorded only.
    virtual void prepare(int reserved) = 0;
    virtual void complete_setup(int reserved) = 0;
    virtual void set_event_sink(IWebBrowserEvent* sink) = 0;
    virtual HWND window() const = 0;
    // Gives the browser's window the keyboard focus (true) or takes it back.
    virtual void set_focus(bool focus) = 0;
    virtual void delete_all_cookies() = 0;
    // Starts loading the address (http, https or "about:blank"); answers 0 when it
    // started and 1 when it could not start (then nothing happens).
    virtual int navigate(const std::string& url, const std::string& headers, int flags) = 0;
    // "name=value; name=value" of the cookies the address's host gets.
    virtual std::wstring cookie_text(const std::wstring& url) = 0;
    virtual bool has_cookie(const std::wstring& url, const std::wstring& name) = 0;
    // The cookies of the address's own host of that name (all of them for ""); a parent
    // domain's cookies stay.
    virtual void delete_cookies(const std::wstring& url, const std::wstring& name) = 0;
    // The size the page asks for, 0 by 0 when it asks for none.
    virtual void content_size(int* width, int* height) = 0;
    // The HTML of the page shown now (empty before the first page).
    virtual std::string_view page_content() const = 0;
    virtual void get_zoom(unsigned int* percent) = 0;
    virtual void set_zoom(const unsigned int& percent) = 0;
    virtual void run_script(const std::string& script, const std::string& language) = 0;
};

// A new browser: fills `browser` and answers its handle (never 0), which ends it again.
std::uint32_t create_web_browser(std::shared_ptr<IWebBrowser>* browser, int reserved);
// Ends the browser of the handle: its window goes and no event of it comes any more;
// the object itself lives while a holder keeps it. An unknown handle changes nothing.
void destroy_web_browser(std::uint32_t handle);
