#pragma once
// The certificate functions' process-wide state: the live contexts, the open store
// handles, the user's store folder and the viewer's requests, behind one lock.

#include <openssl/x509.h>

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "crypt32/certificates.h"
#include "crypt32/sim.h"

namespace crypt32::detail {

struct X509Free {
    void operator()(X509* certificate) const { X509_free(certificate); }
};
using X509Ptr = std::unique_ptr<X509, X509Free>;

// The certificate in `der`, which must be exactly one DER-encoded X.509 certificate;
// null otherwise.
X509Ptr ParseCertificate(const std::vector<BYTE>& der);
// Whether the two are the same certificate as the system matches them: the same issuer
// and serial number.
bool SameIssuerAndSerial(const X509& left, const X509& right);

// One stored copy: its number (its file's name) and its bytes.
struct StoredCopy {
    std::uint64_t number = 0;
    std::vector<BYTE> der;
};

struct ContextRecord {
    CERT_CONTEXT context;
    std::vector<BYTE> der;
    X509Ptr certificate;
    long references = 1;
    std::size_t storeIndex = 0;  // its place in the snapshot of context.hCertStore
};

struct OpenStore {
    std::string folder;
    std::vector<StoredCopy> copies;  // the snapshot, in stored order
};

struct State {
    std::mutex lock;
    std::map<const CERT_CONTEXT*, std::unique_ptr<ContextRecord>> contexts;
    std::map<HCERTSTORE, OpenStore> stores;
    std::uintptr_t nextStore = 0x5100;
    std::string storeFolder;
    std::vector<sim::ViewerRequest> viewerRequests;
};

State& TheState();

// With the lock held: a new context of the bytes (one reference), or null when they are
// no certificate.
ContextRecord* MakeContext(State& state, std::vector<BYTE> der, HCERTSTORE store, std::size_t storeIndex);
// With the lock held: the record of a live context, or null.
ContextRecord* FindContext(State& state, PCCERT_CONTEXT context);
// With the lock held: drops one reference; false for no live context.
bool ReleaseContext(State& state, PCCERT_CONTEXT context);

}  // namespace crypt32::detail
