/*
 * Translates a message kind into calls on the banner's view: it finds the kind's look, then sets
 * pictures, colour and texts. Making the window visible is a separate step.
 */
#include "signin/banner/messagewidget.h"

#include <utility>

#include "oq/skincolorutils.h"
#include "signin/banner/messageresources.h"

std::shared_ptr<IMessageWidget> MessageWidget::Create(std::shared_ptr<IMessageWidgetView> view) {
    // The methods use m_view unchecked, so a missing view is refused here.
    if (!view) {
        return nullptr;
    }
    return std::make_shared<MessageWidget>(std::move(view));
}

MessageWidget::MessageWidget(std::shared_ptr<IMessageWidgetView> view) : m_view(std::move(view)) {}

void MessageWidget::ShowMessage(MessageType type, const std::wstring& text, const std::wstring& secondText) {
    const auto& table = MessageKindTable();
    const auto found = table.find(type);
    // None (0), for example, has no entry: the view keeps its earlier pictures, colour and text.
    if (found == table.end()) {
        return;
    }
    m_view->SetIcon(found->second->icon);
    m_view->SetBackground(found->second->background);
    const std::uint32_t colour = SkinColorUtils::GetThemeSkinColor(found->second->colourIndex);
    m_view->SetTextColor(colour);
    m_view->SetText(text);
    m_view->SetSecondaryText(secondText);
}

void MessageWidget::HideMessage() { m_view->Hide(); }

void MessageWidget::ShowAndAnnounce() { m_view->Show(); }
