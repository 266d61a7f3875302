#pragma once
// Everything of the COM stand-in that the plug-in uses.

#include "com/bstr.h"
#include "com/bstrholder.h"
#include "com/comptr.h"
#include "com/guid.h"
#include "com/hresult.h"
#include "com/unknown.h"
