#pragma once
// Nearest-value search over any sequence that can be walked twice (containers, views, Sequence<T>). The unfiltered,
// OrLess and OrMore members walk the receiver twice and raise InvalidOperationError when it holds no candidate;
// MoreThan and MoreLess copy the candidates once and give the default result instead.

#include "Scripts/Custom/Extension/Detail/NearestSearch.hpp"

namespace Vantor::IEnumerableExt {

template <class R>
concept NearestSequence = std::ranges::input_range<const R>;

VANTOR_NEAREST_MEMBER(Nearest, ::Vantor::Detail::NearestFilter::Any, ::Vantor::Detail::NearestPlan::SequenceViewed,
                      NearestSequence)
VANTOR_NEAREST_MEMBER(NearestOrLess, ::Vantor::Detail::NearestFilter::OrLess,
                      ::Vantor::Detail::NearestPlan::SequenceViewed, NearestSequence)
VANTOR_NEAREST_MEMBER(NearestOrMore, ::Vantor::Detail::NearestFilter::OrMore,
                      ::Vantor::Detail::NearestPlan::SequenceViewed, NearestSequence)
VANTOR_NEAREST_MEMBER(NearestMoreThan, ::Vantor::Detail::NearestFilter::MoreThan,
                      ::Vantor::Detail::NearestPlan::SequenceCopied, NearestSequence)
VANTOR_NEAREST_MEMBER(NearestMoreLess, ::Vantor::Detail::NearestFilter::MoreLess,
                      ::Vantor::Detail::NearestPlan::SequenceCopied, NearestSequence)

} // namespace Vantor::IEnumerableExt
