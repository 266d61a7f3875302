// Compiled by the tests with GUID_TEXT set to a text: it compiles exactly when the text
// is a GUID, so that a typo in an interface id is a build error.

#include "com/guid.h"

constexpr GUID kId = MakeGuid(GUID_TEXT);

int main() { return kId.Data1 == 0 ? 0 : 1; }
