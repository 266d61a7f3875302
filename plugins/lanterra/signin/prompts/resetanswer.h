#pragma once
// The user's answer to a reset prompt from the host's result code. Each prompt takes
// only its own codes: the plain confirmation accepts (8) or is dismissed (2); the
// certificate question is cancelled (its first button, 91, or the close box, 2), keeps
// (92) or removes (93) the certificate. Any other code is no answer.

#include "host/messageboxhost.h"

enum class ResetAnswer { None, Accepted, Dismissed, KeepCertificate, RemoveCertificate };

ResetAnswer ResetAnswerFor(bool certificateVariant, MESSAGE_RET_CODES code);
