/*
 * Both notifications go to the UI thread through a weak reference and end in HandOver, differing
 * only in the message it sends to the host control.
 */
#include "browser/focuschangesinkimpl.h"

#include "common/uithreaddispatch.h"
#include "oq/vexaapp.h"

void FocusChangeSinkImpl::OnFocusGained() {
    DispatchToUiThread(weak_from_this(),
                       [](FocusChangeSinkImpl& sink) { sink.HandOver(kFocusGainedTarget); });
}

void FocusChangeSinkImpl::OnFocusLost() {
    DispatchToUiThread(weak_from_this(), [](FocusChangeSinkImpl& sink) { sink.HandOver(kFocusLostTarget); });
}

void FocusChangeSinkImpl::HandOver(UINT message) const {
    if (m_hostWindow == nullptr) {
        return;
    }
    // The reply to the message is itself a window handle; a null reply leaves the focus where it
    // is.
    const auto target = reinterpret_cast<HVEXAWND>(vexaSendMessage(m_hostWindow, message, 0, 0));
    if (target == nullptr) {
        return;
    }
    if (OQ::CVexaApp* app = vexaGetApp20190619(m_hostWindow)) {
        app->SetFocus(target, 0);
    }
}
