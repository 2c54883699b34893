#pragma once

#include <algorithm>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

/// A rectangle of values in one block of memory. The row comes first: `grid[y][x]`.
template <class T>
class kn2DArray {
    static_assert(!std::is_same_v<T, bool>, "a row of packed bits has no span: use char or an enum");

public:
    kn2DArray() = default;
    kn2DArray(int width, int height, const T& fill = T{}) { Init(width, height, fill); }

    kn2DArray(const kn2DArray&) = default;
    kn2DArray& operator=(const kn2DArray&) = default;

    /// Leaves `other` as a grid of no size.
    kn2DArray(kn2DArray&& other) noexcept { *this = std::move(other); }
    kn2DArray& operator=(kn2DArray&& other) noexcept {
        _width = std::exchange(other._width, 0);
        _height = std::exchange(other._height, 0);
        _cells = std::exchange(other._cells, {});
        return *this;
    }

    /// Drops every cell and takes a new size. A negative side counts as 0.
    void Init(int width, int height, const T& fill = T{}) {
        _width = std::max(width, 0);
        _height = std::max(height, 0);
        _cells = std::vector<T>(_RowStart(_height), fill);
    }

    void CloneTo(kn2DArray& other) const { other = *this; }

    int GetWidth() const { return _width; }
    int GetHeight() const { return _height; }

    std::span<T> operator[](int row) { return Cells().subspan(_RowStart(row), _width); }
    std::span<const T> operator[](int row) const { return Cells().subspan(_RowStart(row), _width); }

    /// Every cell, row 0 first.
    std::span<T> Cells() { return _cells; }
    std::span<const T> Cells() const { return _cells; }

    bool operator==(const kn2DArray&) const = default;

protected:
    int _width = 0;
    int _height = 0;

private:
    std::size_t _RowStart(int row) const { return static_cast<std::size_t>(row) * static_cast<std::size_t>(_width); }

    std::vector<T> _cells;
};
