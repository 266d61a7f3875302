#pragma once
// A finished page told to the framework's listener. The address and the page are held
// as secure strings; their clear text exists only for the call, in wiped buffers, and
// crosses to the framework as views of those buffers.

#include "qarn/ssobrowserlistener.h"
#include "secure/securestring.h"

void TellNavigationResult(QarnUnified::SSOBrowserListener& listener,
                          QarnUnified::NavigationResultEnum::NavigationResult result,
                          const qarn::SecureString& url, const qarn::SecureString& pageHtml);
