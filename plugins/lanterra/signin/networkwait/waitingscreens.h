#pragma once
// The screen factory functions of the two waiting screens of the sign-in flow, as the
// life-cycle controller's screen factory builds them from its inputs: each makes the
// view and its controller over it, wired together. Empty when an input that the screen
// needs is missing.

#include <memory>

#include "signin/networkwait/inetworkscreencontroller.h"
#include "signin/progress/ispinnerscreencontroller.h"
#include "signin/screeninputs.h"

// The progress screen: needs the system service and the runtime; without the contact
// service it shows the logo, without the resource loader empty texts.
std::shared_ptr<ISpinnerScreenController> MakeSpinnerScreen(const ScreenInputs& inputs);
// The network-wait screen and the network check: needs the system, contact and
// configuration services and the runtime.
std::shared_ptr<INetworkScreenController> MakeNetworkScreen(const ScreenInputs& inputs);
