#pragma once
// The window of a message banner, made from its layout template inside a host control
// of a screen: a frame with the kind's background, the icon and the text. While the
// hub window's screen-reader flag is set, showing the banner also hands its text to the
// screen reader's error box of the sign-in window; hiding it closes that box. The
// window goes with the view.

#include <memory>

#include "oq/vexabuttont.h"
#include "oq/vexastatict.h"
#include "oq/vexawindow.h"
#include "oq/vexawindowimpl.h"
#include "signin/banner/imessagewidgetview.h"
#include "signin/observableobject.h"

class MessageWidgetView final : public IMessageWidgetView,
                                public ObservableObject,
                                public OQ::CVexaWindowImpl<MessageWidgetView, OQ::CVexaWindow>,
                                public std::enable_shared_from_this<MessageWidgetView> {
public:
    // Whether the screen-reader flag is set; the hub window's by default.
    using ScreenReaderFlag = bool (*)();

    explicit MessageWidgetView(ScreenReaderFlag screenReaderFlag = nullptr);
    ~MessageWidgetView() override;
    MessageWidgetView(const MessageWidgetView&) = delete;
    MessageWidgetView& operator=(const MessageWidgetView&) = delete;

    void SetText(const std::wstring& text) override;
    void SetTextColor(const std::uint32_t& colour) override;
    void SetSecondaryText(const std::wstring& text) override;
    void SetBackground(std::shared_ptr<Resource::IResourceObject> picture) override;
    void SetIcon(std::shared_ptr<Resource::IResourceObject> picture) override;
    void Hide() override;
    void Show() override;

    // Makes the banner window inside `parent`, over its whole rectangle. True when the
    // icon and the text were found in it.
    virtual bool Create(HVEXAWND parent);
    // The command of a press on the banner: handled, and nobody is told.
    virtual LRESULT OnMessageButtonClicked(BOOL& handled);

    BOOL ProcessWindowMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD msgMapId) override;

    HVEXAWND BannerWindow() const { return m_banner; }

private:
    ScreenReaderFlag m_screenReaderFlag;
    HVEXAWND m_banner = nullptr;
    OQ::CVexaStaticT<> m_icon;
    OQ::CVexaStaticT<> m_text;
    OQ::CVexaButtonT m_button;
    HVEXAWND m_frame = nullptr;
};
