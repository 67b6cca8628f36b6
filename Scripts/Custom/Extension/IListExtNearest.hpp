#pragma once
// Nearest-value search over an indexable list: the element whose 32-bit key lies closest to a target, among all
// elements or on one side of it. Ties go to the earliest element; plain members raise InvalidOperationError when
// nothing qualifies, the OrDefault twins give the default result (the key form: the key of the default element).

#include "Scripts/Custom/Extension/Detail/ListAccess.hpp"
#include "Scripts/Custom/Extension/Detail/NearestSearch.hpp"

namespace Vantor::IListExt {

template <class R>
concept NearestList = Detail::IndexableList<R> && std::ranges::forward_range<R>;

#define VANTOR_LIST_NEAREST(Name, Filter)                                                                              \
    VANTOR_NEAREST_MEMBER(Name, Filter, ::Vantor::Detail::NearestPlan::ListFailing, NearestList)                       \
    VANTOR_NEAREST_MEMBER(Name##OrDefault, Filter, ::Vantor::Detail::NearestPlan::ListOrDefault, NearestList)

VANTOR_LIST_NEAREST(Nearest, ::Vantor::Detail::NearestFilter::Any)
VANTOR_LIST_NEAREST(NearestMoreThan, ::Vantor::Detail::NearestFilter::MoreThan)
VANTOR_LIST_NEAREST(NearestOrLess, ::Vantor::Detail::NearestFilter::OrLess)
VANTOR_LIST_NEAREST(NearestOrMore, ::Vantor::Detail::NearestFilter::OrMore)
VANTOR_LIST_NEAREST(NearestMoreLess, ::Vantor::Detail::NearestFilter::MoreLess)

#undef VANTOR_LIST_NEAREST

} // namespace Vantor::IListExt
