#pragma once
// The searches and walks of the list extensions for a list that is only read (a const container or std::span):
// forward walks read the count before every step, backward walks read it once.

#include "Scripts/Custom/Extension/IListExtQuery.hpp"

namespace Vantor::IReadOnlyListExt {

template <Detail::IndexableList L, class P>
bool Exists(const L& self, P&& match) {
    return IListExt::Any(self, match);
}
template <Detail::IndexableList L, class P>
Detail::ElementOf<L> Find(const L& self, P&& match) {
    return IListExt::Find(self, match);
}
template <Detail::IndexableList L, class P>
int FindIndex(const L& self, P&& match) {
    return IListExt::FindIndex(self, match);
}
template <Detail::IndexableList L, class P>
Detail::ElementOf<L> FindLast(const L& self, P&& match) {
    return IListExt::FindLast(self, match);
}
template <Detail::IndexableList L, class P>
int FindLastIndex(const L& self, P&& match) {
    return IListExt::FindLastIndex(self, match);
}
template <Detail::IndexableList L, class P>
std::vector<Detail::ElementOf<L>> FindAll(const L& self, P&& match) {
    return IListExt::FindAll(self, match);
}
template <Detail::IndexableList L, class A>
const L& ForEach(const L& self, A&& act) {
    return IListExt::ForEach(self, act);
}
template <Detail::IndexableList L, class A>
const L& ForEachReverse(const L& self, A&& act) {
    return IListExt::ForEachReverse(self, act);
}
template <Detail::IndexableList L>
int IndexOf(const L& self, const Detail::ElementOf<L>& item) {
    return IListExt::FindIndex(self, [&](const auto& e) { return e == item; });
}
template <Detail::IndexableList L>
int LastIndexOf(const L& self, const Detail::ElementOf<L>& item) {
    return IListExt::FindLastIndex(self, [&](const auto& e) { return e == item; });
}

} // namespace Vantor::IReadOnlyListExt
