#pragma once
// The payload records of the actions (wv2action.h): the arguments of a web view's
// operation and the callbacks through which the back end answers. The library makes
// each record and sets its callbacks; the back end reads the record and calls them, on
// any thread. In a registration (kind 1) every callback of an observer record is set;
// in a removal (kind 2) all are empty and only the sink pointer, the registration's
// identity, is set.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace zwv {
class NavigationSink;
class WebViewLifecycleSink;
class CredentialSink;
class FocusChangeSink;
}  // namespace zwv

namespace evts {

// A text the back end and the library share; a null one reads as "".
using SharedText = std::shared_ptr<std::wstring>;
using SharedNarrowText = std::shared_ptr<std::string>;
// Request headers, ordered by the identity of the name objects: two headers of one name
// are two entries.
using HeaderMap = std::map<SharedText, SharedText>;

struct ObserverNavi {
    zwv::NavigationSink* sink = nullptr;
    std::function<void(std::uint64_t navigationId, const SharedText& url)> notice1;
    std::function<void(std::uint64_t navigationId, const SharedText& url)> notice2;
    std::function<void(std::uint64_t navigationId, long status, const SharedText& url)> completed;
};

struct ObserverLifecycle {
    zwv::WebViewLifecycleSink* sink = nullptr;
    std::function<void()> notice1;
    std::function<void()> notice2;
    std::function<void()> notice3;
    std::function<void(const SharedText& text)> message;
};

struct ObserverCredential {
    zwv::CredentialSink* sink = nullptr;
    // The back end hands two texts for the user name and the password to be filled in.
    std::function<void(SharedText& user, SharedText& password)> requested;
};

struct ObserverFocusChange {
    zwv::FocusChangeSink* sink = nullptr;
    std::function<void()> gained;
    std::function<void()> lost;
};

// The progress of one navigation (Navigate, NavigateAlt, Post).
struct Navigation {
    std::function<void(SharedText url)> notice1;
    std::function<void(SharedText url)> notice2;
    std::function<void(long status, SharedText url)> completed;
};

// A script's result: the back end's code and the result as narrow text (none when the
// script gave none); answers 0.
struct ScriptComplete {
    std::function<long(long code, SharedNarrowText result)> done;
};

// Called once per cookie; answers 0.
struct CookieObtain {
    std::function<int(SharedText name, SharedText value, SharedText domain, SharedText path, double expiry,
                      bool httpOnly, SharedText sameSite, bool secure, bool nonPersistent)>
        cookie;
};

struct CookieDelete {
    std::function<int()> deleted;
};

// The update records serve both directions: the back end calls with its current value
// and a changed flag; a getter copies the value out, a setter writes the wanted value and
// sets the flag, and the back end applies the value when the flag is set.
struct UserAgentUpdate {
    // The text object itself goes to the caller's visitor, so its edit is what the back
    // end reads back.
    std::function<void(SharedText userAgent, bool* changed)> update;
};

struct ZoomScaleUpdate {
    std::function<void(int& percent, bool* changed)> update;
};

struct FocusStateUpdate {
    std::function<void(bool& focused, bool* changed)> update;
};

struct WebViewSettingUpdate {
    std::function<void(bool& value, bool* changed)> update;
};

struct ActiveViewUri {
    std::function<void(SharedText uri)> uri;
};

}  // namespace evts
