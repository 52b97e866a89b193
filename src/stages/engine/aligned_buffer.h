/*
 * Holds a heap block of doubles aligned to 64 bytes, zero-filled and padded to whole 64-byte
 * blocks. It is freed with std::free through the unique_ptr deleter, and the type is move-only.
 */
#pragma once
// A zero-filled block of doubles aligned for vector loads.
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>

namespace marv {

class TAlignedBuffer {
public:
    TAlignedBuffer() = default;
    explicit TAlignedBuffer(std::size_t count) { Allocate(count); }

    void Allocate(std::size_t count) {
        // aligned_alloc takes a size that is a multiple of the alignment. For example, 10 doubles
        // (80 bytes) become 128, and a count of 0 still gets one block.
        std::size_t bytes = ((count * sizeof(double) + 63) / 64) * 64;
        if (bytes == 0) bytes = 64;
        void* p = std::aligned_alloc(64, bytes);
        if (!p) throw std::bad_alloc();
        std::memset(p, 0, bytes);
        data_.reset(static_cast<double*>(p));
        // size_ is the requested count, not the padded one; reset freed any earlier block.
        size_ = count;
    }
    void Free() {
        data_.reset();
        size_ = 0;
    }

    double* data() { return data_.get(); }
    const double* data() const { return data_.get(); }
    std::size_t size() const { return size_; }
    double& operator[](std::size_t i) { return data_.get()[i]; }
    double operator[](std::size_t i) const { return data_.get()[i]; }

private:
    struct FreeDeleter {
        void operator()(double* p) const { std::free(p); }
    };
    std::unique_ptr<double, FreeDeleter> data_;
    std::size_t size_ = 0;
};

} // namespace marv
