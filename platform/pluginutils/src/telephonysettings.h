#pragma once

namespace pluginutils {

// Both answers of TelephonyUtils false again (sim::reset).
void ResetTelephonySettings();

}  // namespace pluginutils
