#pragma once
// The simulated client's commands around sign-in: the framework ends the session, asks
// for a password change or a problem report, the system's proxy settings change, and the
// host pauses or resumes the automatic logout.

#include <ostream>
#include <string>

#include "host/sim.h"
#include "qarn/sim.h"

// `forcedLogout REASON`: the presence service tells its forced-logout callbacks, from a
// thread of its own.
std::string RaiseForcedLogout(QarnUnified::sim::SimServiceFactory& framework, const std::string& reason,
                              std::ostream& out);
// `passwordExpires DAYS`: the system service asks its password-reset callbacks for a
// change because the password expires in DAYS days.
std::string RaisePasswordExpiry(QarnUnified::sim::SimServiceFactory& framework, const std::string& days,
                                std::ostream& out);
// `prtRequest`: an administrator asks the telephony service for a problem report.
std::string RaiseProblemReportRequest(QarnUnified::sim::SimServiceFactory& framework, std::ostream& out);
// `proxy change`: another program writes the current user's proxy server; the running
// proxy-settings monitor sees it on its thread and is waited for (at most 5 s).
std::string ChangeProxySettings(const std::string& what, std::ostream& out);
// `suspend REASON` / `resume REASON`: the host's hub operation on the plug-in object.
std::string SuspendAutoLogout(IUnknown* plugin, const host::sim::SimHost& host, bool suspend,
                              const std::string& reason, std::ostream& out);
