#pragma once
// The controller of a message banner: it knows the kinds' looks and gives the banner's
// view the one of the message.

#include <memory>

#include "signin/banner/imessagewidget.h"
#include "signin/banner/imessagewidgetview.h"

class MessageWidget final : public IMessageWidget {
public:
    // Empty without a view.
    static std::shared_ptr<IMessageWidget> Create(std::shared_ptr<IMessageWidgetView> view);
    explicit MessageWidget(std::shared_ptr<IMessageWidgetView> view);

    void ShowMessage(MessageType type, const std::wstring& text, const std::wstring& secondText) override;
    void HideMessage() override;
    void ShowAndAnnounce() override;

private:
    std::shared_ptr<IMessageWidgetView> m_view;
};
