/*
 * Assembles a banner in one call: window, observer, controller, message, then display.
 */
#include "signin/banner/screenbanner.h"

#include "signin/banner/messagewidget.h"
#include "signin/banner/messagewidgetview.h"
#include "signin/observableobject.h"

std::shared_ptr<IMessageWidget> ShowScreenBanner(HVEXAWND area, IMessageWidget::MessageType kind,
                                                 const std::wstring& text,
                                                 const std::shared_ptr<IMessageWidgetViewObserver>& screen) {
    const auto bannerView = std::make_shared<MessageWidgetView>();
    bannerView->Create(area);
    vexaInvalidateRect(bannerView->BannerWindow(), nullptr, TRUE);
    if (screen) {
        AddObserverAs<IMessageWidgetViewObserver>(*bannerView, screen);
    }
    // The widget shares ownership of the view, whose destructor destroys the window, so the caller
    // has to keep the returned widget while the banner should stay.
    std::shared_ptr<IMessageWidget> banner = MessageWidget::Create(bannerView);
    banner->ShowMessage(kind, text, std::wstring());
    // Comes after ShowMessage because the announcement reads the text already set.
    banner->ShowAndAnnounce();
    return banner;
}
