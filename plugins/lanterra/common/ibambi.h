#pragma once
// The message-box broker as the screens see it: shows a box through the host and hands
// the host's later answer to the caller's callback.

#include "common/messageboxrequest.h"
#include "host/quelvomessageboxevents.h"

class IBambi : public IQuelvoMessageBoxEvents {
public:
    virtual void ShowMessageBox(UINT boxId, const MessageBoxRequest& request) = 0;
    virtual HRESULT CloseMessageBox(UINT boxId, MESSAGE_RET_CODES result) = 0;
    virtual void RemoveCallback(UINT boxId) = 0;

protected:
    ~IBambi() = default;
};
