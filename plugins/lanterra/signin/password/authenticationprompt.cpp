/*
 * Picks a prompt's string id by a fixed switch over the authenticator id.
 */
#include "signin/password/authenticationprompt.h"

UINT AuthenticationPromptStringId(std::uint32_t authenticatorId) {
    switch (authenticatorId) {
        case 1201:
            return 202;
        case 1200:
            return 214;
        default:
            return 190;
    }
}
