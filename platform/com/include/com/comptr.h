#pragma once
// A counted COM reference: AddRef when a pointer is taken, Release when it is dropped.
// T names its interface id as T::iid.

#include <utility>

#include "com/unknown.h"

namespace com {

template <class T>
class ComPtr {
public:
    ComPtr() = default;
    ComPtr(std::nullptr_t) {}
    explicit ComPtr(T* pointer) : m_pointer(pointer) { AddRefHeld(); }
    ComPtr(const ComPtr& other) : m_pointer(other.m_pointer) { AddRefHeld(); }
    ComPtr(ComPtr&& other) noexcept : m_pointer(std::exchange(other.m_pointer, nullptr)) {}
    ~ComPtr() { Reset(); }

    ComPtr& operator=(const ComPtr& other) {
        ComPtr(other).Swap(*this);
        return *this;
    }
    ComPtr& operator=(ComPtr&& other) noexcept {
        ComPtr(std::move(other)).Swap(*this);
        return *this;
    }

    // Takes over a reference that the caller already owns.
    static ComPtr Adopt(T* pointer) {
        ComPtr result;
        result.m_pointer = pointer;
        return result;
    }

    T* Get() const { return m_pointer; }
    T* operator->() const { return m_pointer; }
    explicit operator bool() const { return m_pointer != nullptr; }

    // Hands the reference to the caller, who must release it.
    T* Detach() { return std::exchange(m_pointer, nullptr); }

    void Reset() {
        if (T* old = std::exchange(m_pointer, nullptr)) {
            old->Release();
        }
    }

    // Releases what is held and gives the address for an out parameter.
    T** ReleaseAndGetAddressOf() {
        Reset();
        return &m_pointer;
    }
    void** ReleaseAndGetVoidAddressOf() { return reinterpret_cast<void**>(ReleaseAndGetAddressOf()); }

    template <class U>
    ComPtr<U> As() const {
        ComPtr<U> result;
        if (m_pointer != nullptr) {
            m_pointer->QueryInterface(U::iid, result.ReleaseAndGetVoidAddressOf());
        }
        return result;
    }

    void Swap(ComPtr& other) noexcept { std::swap(m_pointer, other.m_pointer); }

    friend bool operator==(const ComPtr& a, const ComPtr& b) { return a.m_pointer == b.m_pointer; }

private:
    void AddRefHeld() {
        if (m_pointer != nullptr) {
            m_pointer->AddRef();
        }
    }

    T* m_pointer = nullptr;
};

}  // namespace com
