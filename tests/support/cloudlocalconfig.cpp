/*
 * Builds the XML by plain joining, so the address must already be escaped for an attribute.
 */
#include "support/cloudlocalconfig.h"

std::string CloudLocalConfig(const std::string& discoveryAddress) {
    return "<config><userConfig name=\"last_primary_auth\" value=\"Sondrel\"/>"
           "<userConfig name=\"last_cas_lookup_url\" value=\"" +
           discoveryAddress + "\"/></config>";
}
