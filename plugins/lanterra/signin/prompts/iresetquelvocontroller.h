#pragma once
// The controller of a reset prompt: the plain confirmation or the certificate question.

#include "signin/imodalscreencontroller.h"

class IResetQuelvoController : public IModalScreenController {};
