#pragma once
// The makers of the actions: one action of kind N from its owner's in-flight list getter
// and its payload parts, moved in, made with std::make_shared so that its shared self
// reference is valid.

#include <memory>
#include <utility>

#include "webviewcontract/wv2action.h"

namespace zwv {

template <int N, class... P>
std::shared_ptr<wv2::Wv2Action> MakeAction(wv2::Wv2Action::OwnerListGetter ownerList, P... parts) {
    return std::make_shared<wv2::Wv2ActionImpl<N, P...>>(std::move(ownerList), std::move(parts)...);
}

}  // namespace zwv
