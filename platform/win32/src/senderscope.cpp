/*
 * Keeps the current sender in a thread-local variable that each scope saves and puts back, so
 * scopes must close in reverse order of opening, on their own thread.
 */
#include "senderscope.h"

namespace win32 {
namespace {

thread_local DWORD t_sender = 0;

}  // namespace

SenderScope::SenderScope(DWORD process) : m_previous(t_sender) { t_sender = process; }

SenderScope::~SenderScope() { t_sender = m_previous; }

DWORD SenderScope::current() { return t_sender; }

}  // namespace win32
