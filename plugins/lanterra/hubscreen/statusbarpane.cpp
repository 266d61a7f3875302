/*
 * A plain pane drops the text and the spinner flag it is given.
 */
#include "hubscreen/statusbarpane.h"

void CHubScreenView::StatusBarPane::SetText(std::wstring, bool) {}
