#pragma once
// Orders COM strings as the selection-context record does: the locale comparison of
// COM strings in the user's default locale, without flags (so case matters).

#include "com/bstr.h"
#include "com/bstrholder.h"

struct BstrLess {
    bool operator()(const com::Bstr& left, const com::Bstr& right) const {
        return VarBstrCmp(left.Get(), right.Get(), LOCALE_USER_DEFAULT, 0) == VARCMP_LT;
    }
};
