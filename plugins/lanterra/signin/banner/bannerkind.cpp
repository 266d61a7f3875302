/*
 * Maps a message's display type to a banner kind with one switch; the flag matters for Information
 * alone, and unlisted values fall to None.
 */
#include "signin/banner/bannerkind.h"

#include "signin/imessagedisplay.h"

IMessageWidget::MessageType BannerKindOf(int displayType, bool showsInformation) {
    switch (displayType) {
        case IMessageDisplay::Error:
            return IMessageWidget::Error;
        case IMessageDisplay::Alert:
            return IMessageWidget::Alert;
        case IMessageDisplay::Information:
            return showsInformation ? IMessageWidget::Info : IMessageWidget::None;
        default:
            return IMessageWidget::None;
    }
}
