/*
 * Parses certificates and keeps the table of live contexts. A context starts as DER bytes, is
 * parsed once, and lives in the table under the address of its own CERT_CONTEXT until its last
 * reference goes. The table functions don't lock; their callers do.
 */
#include "state.h"

namespace crypt32::detail {

X509Ptr ParseCertificate(const std::vector<BYTE>& der) {
    if (der.empty()) {
        return nullptr;
    }
    const unsigned char* cursor = der.data();
    X509Ptr certificate(d2i_X509(nullptr, &cursor, static_cast<long>(der.size())));
    // d2i_X509 moves the cursor past what it parsed, so trailing bytes show: a 900-byte
    // certificate in a 901-byte buffer stops one short and is refused.
    if (!certificate || cursor != der.data() + der.size()) {
        return nullptr;
    }
    return certificate;
}

bool SameIssuerAndSerial(const X509& left, const X509& right) {
    return X509_NAME_cmp(X509_get_issuer_name(&left), X509_get_issuer_name(&right)) == 0 &&
           ASN1_INTEGER_cmp(X509_get0_serialNumber(&left), X509_get0_serialNumber(&right)) == 0;
}

State& TheState() {
    static State state;
    return state;
}

ContextRecord* MakeContext(State& state, std::vector<BYTE> der, HCERTSTORE store, std::size_t storeIndex) {
    X509Ptr certificate = ParseCertificate(der);
    if (!certificate) {
        return nullptr;
    }
    auto record = std::make_unique<ContextRecord>();
    record->der = std::move(der);
    record->certificate = std::move(certificate);
    record->storeIndex = storeIndex;
    record->context.dwCertEncodingType = X509_ASN_ENCODING | PKCS_7_ASN_ENCODING;
    // Points into the record's own bytes, so der must not be changed while the context lives.
    record->context.pbCertEncoded = record->der.data();
    record->context.cbCertEncoded = static_cast<DWORD>(record->der.size());
    record->context.hCertStore = store;
    ContextRecord* made = record.get();
    state.contexts.emplace(&made->context, std::move(record));
    return made;
}

ContextRecord* FindContext(State& state, PCCERT_CONTEXT context) {
    // Compares addresses only and reads nothing through the caller's pointer; null is never a key.
    const auto found = state.contexts.find(context);
    return found == state.contexts.end() ? nullptr : found->second.get();
}

bool ReleaseContext(State& state, PCCERT_CONTEXT context) {
    const auto found = state.contexts.find(context);
    if (found == state.contexts.end()) {
        return false;
    }
    if (--found->second->references == 0) {
        // Frees the bytes and the parsed certificate too.
        state.contexts.erase(found);
    }
    return true;
}

}  // namespace crypt32::detail
