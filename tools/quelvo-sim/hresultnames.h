#pragma once
// Readable names of the COM results the simulated client prints.

#include <string>

#include "com/hresult.h"

std::string HResultName(HRESULT result);
