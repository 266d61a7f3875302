/*
 * Answers null for every factory name but one, and keeps each name asked for, refused ones
 * included.
 */
#include "com/bstrholder.h"
#include "host/sim.h"

namespace host::sim {

QarnUnified::ServiceFactory* SimProvider::GetServiceFactory(BSTR name) {
    const std::wstring requested(com::Bstr(name).View());
    m_requests.push_back(requested);
    return requested == L"QuelvoServiceFactory" ? m_factory : nullptr;
}

}  // namespace host::sim
