// A list of at most N values kept in place, for the few cells, sounds and HUD changes one step makes.
#pragma once

#include <array>
#include <cstddef>

namespace corridane {

// A vector with a fixed capacity and no allocation, cheap to make by the million. Adding beyond the capacity is a
// programming error that the callers' bounds rule out (a step writes at most the cells its rules name).
template <class T, std::size_t N>
class ShortList {
public:
    void push_back(const T& value) { items_[size_++] = value; }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    const T& operator[](std::size_t i) const { return items_[i]; }
    const T* begin() const { return items_.data(); }
    const T* end() const { return items_.data() + size_; }

private:
    std::array<T, N> items_;  // only the first size_ are ever read, so the rest are left unset

    std::size_t size_ = 0;
};

}  // namespace corridane
