#pragma once
// The writer's quicksort: a middle pivot followed by position (not copied), and a callback at
// every call on a range, which the writer turns into its sorting progress. The smaller side is
// sorted by a nested call and the larger one by the loop, so the nesting stays logarithmic.

#include <utility>
#include <vector>

// Sorts `items` by `compare` (negative, 0 or positive), calling `onRange` at each call.
template <class T, class Compare, class OnRange>
void ProgressQuickSort(std::vector<T>& items, long long left, long long right, Compare& compare,
                       OnRange& onRange) {
    onRange();
    while (left < right) {
        long long i = left, j = right, pivot = (left + right) / 2;
        do {
            while (compare(items[i], items[pivot]) < 0) ++i;
            while (compare(items[j], items[pivot]) > 0) --j;
            if (i <= j) {
                std::swap(items[i], items[j]);
                if (pivot == i)
                    pivot = j;
                else if (pivot == j)
                    pivot = i;
                ++i;
                --j;
            }
        } while (i <= j);
        if (j - left < right - i) {
            if (left < j) ProgressQuickSort(items, left, j, compare, onRange);
            left = i;
        } else {
            if (i < right) ProgressQuickSort(items, i, right, compare, onRange);
            right = j;
        }
    }
}

template <class T, class Compare, class OnRange>
void ProgressQuickSort(std::vector<T>& items, Compare compare, OnRange onRange) {
    if (!items.empty()) ProgressQuickSort(items, 0, static_cast<long long>(items.size()) - 1, compare, onRange);
}
