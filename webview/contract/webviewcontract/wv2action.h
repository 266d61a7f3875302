#pragma once
// wv2::Wv2Action: one operation of a web view as it reaches the back end. Its kind tells
// the back end which operation it is; the back end casts it to the class of its kind
// (the aliases below), reads the payload and answers through the payload's callbacks.
// It runs its work through Run, which takes the action off its view's in-flight list.

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "webviewcontract/marker.h"
#include "webviewcontract/payloads.h"

namespace wv2 {

class Wv2Action : public base::Marker {
public:
    using OwnerList = std::vector<std::shared_ptr<Wv2Action>>;
    // The owning view's in-flight list; null once the view is gone.
    using OwnerListGetter = std::function<std::shared_ptr<OwnerList>()>;

    explicit Wv2Action(OwnerListGetter ownerList) : m_ownerList(std::move(ownerList)) {}
    Wv2Action(const Wv2Action&) = delete;
    Wv2Action& operator=(const Wv2Action&) = delete;

    // 0: runs the task, then takes this action off its owner's in-flight list (the first
    // entry that is this action; an action not in the list changes nothing).
    virtual void Run(const std::function<void()>& task) {
        if (task) {
            task();
        }
        const std::shared_ptr<OwnerList> list = m_ownerList ? m_ownerList() : nullptr;
        if (!list) {
            return;
        }
        const auto found =
            std::find_if(list->begin(), list->end(),
                         [this](const std::shared_ptr<Wv2Action>& entry) { return entry.get() == this; });
        if (found != list->end()) {
            list->erase(found);
        }
    }
    // 1
    virtual ~Wv2Action() = default;
    // 2: the action's kind.
    virtual int Kind() const = 0;

private:
    OwnerListGetter m_ownerList;
};

// The action of kind N with the payload parts P, held in the order of the arguments.
template <int N, class... P>
class Wv2ActionImpl final : public Wv2Action, public std::enable_shared_from_this<Wv2ActionImpl<N, P...>> {
public:
    Wv2ActionImpl(OwnerListGetter ownerList, P... parts)
        : Wv2Action(std::move(ownerList)), m_parts(std::move(parts)...) {}

    int Kind() const override { return N; }

    template <std::size_t I>
    const auto& Part() const {
        return std::get<I>(m_parts);
    }

private:
    std::tuple<P...> m_parts;
};

// The action kinds.
inline constexpr int kAddObserverKind = 1;
inline constexpr int kRemoveObserverKind = 2;
inline constexpr int kShowKind = 3;
inline constexpr int kNavigateKind = 4;
inline constexpr int kNavigateAltKind = 5;
inline constexpr int kPostKind = 6;
inline constexpr int kScriptKind = 7;
inline constexpr int kGetCookiesKind = 8;
inline constexpr int kDeleteCookiesKind = 9;
inline constexpr int kUserAgentKind = 10;
inline constexpr int kZoomKind = 11;
inline constexpr int kFocusKind = 12;
inline constexpr int kSettingKind = 13;
inline constexpr int kActiveUriKind = 14;
inline constexpr int kReloadKind = 15;

// The class of each kind; kinds 1 and 2 have one class per sink interface.
using AddNavigationObserverAction = Wv2ActionImpl<kAddObserverKind, std::shared_ptr<evts::ObserverNavi>>;
using AddLifecycleObserverAction = Wv2ActionImpl<kAddObserverKind, std::shared_ptr<evts::ObserverLifecycle>>;
using AddCredentialObserverAction =
    Wv2ActionImpl<kAddObserverKind, std::shared_ptr<evts::ObserverCredential>>;
using AddFocusObserverAction = Wv2ActionImpl<kAddObserverKind, std::shared_ptr<evts::ObserverFocusChange>>;
using RemoveNavigationObserverAction =
    Wv2ActionImpl<kRemoveObserverKind, std::shared_ptr<evts::ObserverNavi>>;
using RemoveLifecycleObserverAction =
    Wv2ActionImpl<kRemoveObserverKind, std::shared_ptr<evts::ObserverLifecycle>>;
using RemoveCredentialObserverAction =
    Wv2ActionImpl<kRemoveObserverKind, std::shared_ptr<evts::ObserverCredential>>;
using RemoveFocusObserverAction =
    Wv2ActionImpl<kRemoveObserverKind, std::shared_ptr<evts::ObserverFocusChange>>;
using ShowAction = Wv2ActionImpl<kShowKind, bool>;
using NavigateAction =
    Wv2ActionImpl<kNavigateKind, evts::SharedText, evts::HeaderMap, std::shared_ptr<evts::Navigation>>;
using NavigateAltAction =
    Wv2ActionImpl<kNavigateAltKind, evts::SharedText, evts::HeaderMap, std::shared_ptr<evts::Navigation>>;
using PostAction = Wv2ActionImpl<kPostKind, evts::SharedText, evts::SharedText, evts::SharedNarrowText,
                                 evts::HeaderMap, std::shared_ptr<evts::Navigation>>;
using ScriptAction = Wv2ActionImpl<kScriptKind, evts::SharedText, std::shared_ptr<evts::ScriptComplete>>;
using GetCookiesAction =
    Wv2ActionImpl<kGetCookiesKind, evts::SharedText, std::shared_ptr<evts::CookieObtain>>;
using DeleteCookiesAction =
    Wv2ActionImpl<kDeleteCookiesKind, evts::SharedText, std::shared_ptr<evts::CookieDelete>>;
using UserAgentAction = Wv2ActionImpl<kUserAgentKind, std::shared_ptr<evts::UserAgentUpdate>>;
using ZoomAction = Wv2ActionImpl<kZoomKind, std::shared_ptr<evts::ZoomScaleUpdate>>;
using FocusAction = Wv2ActionImpl<kFocusKind, std::shared_ptr<evts::FocusStateUpdate>>;
using SettingAction = Wv2ActionImpl<kSettingKind, std::shared_ptr<evts::WebViewSettingUpdate>>;
using ActiveUriAction = Wv2ActionImpl<kActiveUriKind, std::shared_ptr<evts::ActiveViewUri>>;
using ReloadAction = Wv2ActionImpl<kReloadKind, int>;

}  // namespace wv2
