/*
 * Forwards setting up and taking down Direct2D to the process-wide Direct2dRecord.
 */
#include "oq/direct2dcontext.h"

#include "direct2drecord.h"

void Direct2dContext::initDirect2D(int dpi) { OQ::Direct2dRecord::instance().init(dpi); }

void Direct2dContext::uninitDirect2D() { OQ::Direct2dRecord::instance().uninit(); }
