// The list type of scene data: a vector whose indexing is checked, so an index past the end faults.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "platform/core/SceneFault.h"

namespace vantage {

// Wraps a vector with int indexes and counts. Both index operators go through Checked, while
// iteration uses the vector's own iterators, which adding or resizing can invalidate.
template <class T>
class List {
public:
    List() = default;
    List(std::initializer_list<T> items) : items_(items) {}

    T& operator[](int index) { return items_[Checked(index)]; }
    const T& operator[](int index) const { return items_[Checked(index)]; }

    int Count() const { return static_cast<int>(items_.size()); }
    bool Empty() const { return items_.empty(); }
    void Add(T item) { items_.push_back(std::move(item)); }
    void Clear() { items_.clear(); }
    // The count must not be negative, as the cast would turn it into a huge size.
    void Resize(int count) { items_.resize(static_cast<std::size_t>(count)); }
    void Swap(List& other) noexcept { items_.swap(other.items_); }

    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    std::size_t Checked(int index) const {
        if (index < 0 || static_cast<std::size_t>(index) >= items_.size()) {
            // Index 3 in a list of 3 gives "index 3 past a list of 3". The list's own address goes
            // along so that the fault report can name the field holding it.
            throw SceneFault(
                "index " + std::to_string(index) + " past a list of " + std::to_string(items_.size()), this);
        }
        return static_cast<std::size_t>(index);
    }

    std::vector<T> items_;
};

}  // namespace vantage
