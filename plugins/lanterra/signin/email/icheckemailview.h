#pragma once
// The check-your-e-mail screen's view: a text naming the address the verification link
// went to, and three links. It shows no banner and no progress.

#include <string>

#include "signin/iview.h"

class ICheckEmailView : public IView {
public:
    virtual void SetMessageText(const std::wstring& text) = 0;  // 9
};
