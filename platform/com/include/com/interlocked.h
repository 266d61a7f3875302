/*
 * Wraps the compiler's atomic builtins in sequentially consistent order, so when two threads
 * decrement a counter from 2, exactly one of them gets 0.
 */
#pragma once
// Interlocked arithmetic on 32-bit counters; each returns the new value.

#include "win32/types.h"

inline LONG InterlockedIncrement(volatile LONG* value) {
    return __atomic_add_fetch(value, 1, __ATOMIC_SEQ_CST);
}
inline LONG InterlockedDecrement(volatile LONG* value) {
    return __atomic_sub_fetch(value, 1, __ATOMIC_SEQ_CST);
}
inline ULONG InterlockedIncrement(volatile ULONG* value) {
    return __atomic_add_fetch(value, 1u, __ATOMIC_SEQ_CST);
}
inline ULONG InterlockedDecrement(volatile ULONG* value) {
    return __atomic_sub_fetch(value, 1u, __ATOMIC_SEQ_CST);
}
// Loads atomically because a plain read beside a concurrent update would be a data race.
inline LONG InterlockedRead(const volatile LONG* value) { return __atomic_load_n(value, __ATOMIC_SEQ_CST); }
