/*
 * Computes the correlations of the series with an L-value vector, and the convolutions of two
 * vectors, through real FFTs of one padded length. The constructor picks that length and makes the
 * forward and backward plans under the shared planner lock. It also keeps the series spectrum, so
 * each Correlate needs only one forward and one backward transform. Each thread runs the plans on
 * its own Work buffers. AccumulateConvolution sums spectrum products into a caller's accumulator,
 * and FinishConvolution turns that sum back into N values with a single inverse transform.
 */
#include "stages/engine/fft_projection.h"

#include <fftw3.h>

#include <algorithm>
#include <cstring>
#include <mutex>
#include <new>

namespace marv {

// Tries each m from max(n, 2) upward and divides out the factors 2, 3 and 5; for n = 7, 7 leaves 7
// but 8 leaves 1, so 8 is returned.
int GoodFftSize(int n) {
    for (int m = std::max(n, 2);; ++m) {
        int r = m;
        for (int f : {2, 3, 5})
            while (r % f == 0)
                r /= f;
        if (r == 1) return m;
    }
}

namespace {

// fftw_malloc gives the alignment the plans expect when they later run on other Work buffers; the
// buffers are zero-filled, and a failed allocation throws bad_alloc.
template <typename T> T* Alloc(std::size_t count) {
    void* p = fftw_malloc(sizeof(T) * count);
    if (!p) throw std::bad_alloc();
    std::memset(p, 0, sizeof(T) * count);
    return static_cast<T*>(p);
}

} // namespace

// A function-local static, so every caller shares one mutex, created on first use.
std::mutex& FftPlannerMutex() {
    static std::mutex m;
    return m;
}

TFftProjection::TFftProjection(std::span<const double> y, int lag) {
    n_ = static_cast<int>(y.size());
    l_ = lag;
    k_ = n_ - l_ + 1;
    // At least N points: a full convolution of L and K values has L + K - 1 = N elements, so it
    // never wraps.
    size_ = GoodFftSize(n_);
    // The plans are made on this temporary Work; FFTW_ESTIMATE does not overwrite the arrays while
    // planning.
    Work work(*this);
    {
        std::lock_guard lock(FftPlannerMutex());
        auto* r = work.real_;
        auto* c = static_cast<fftw_complex*>(work.spectrum_);
        forward_ = fftw_plan_dft_r2c_1d(size_, r, c, FFTW_ESTIMATE);
        backward_ = fftw_plan_dft_c2r_1d(size_, c, r, FFTW_ESTIMATE);
    }
    if (!forward_ || !backward_) throw std::bad_alloc();
    // Zeroes the padding above N before the series is copied in.
    std::fill(work.real_, work.real_ + size_, 0.0);
    std::copy(y.begin(), y.end(), work.real_);
    auto* c = static_cast<fftw_complex*>(work.spectrum_);
    fftw_execute_dft_r2c(static_cast<fftw_plan>(forward_), work.real_, c);
    // A real transform of size points has size / 2 + 1 complex bins; size 8 gives 5.
    seriesSpectrum_.resize(Bins());
    for (int b = 0; b < Bins(); ++b)
        seriesSpectrum_[b] = {c[b][0], c[b][1]};
}

TFftProjection::~TFftProjection() {
    // Destroying a plan also goes through the planner, so it takes the same lock.
    std::lock_guard lock(FftPlannerMutex());
    if (forward_) fftw_destroy_plan(static_cast<fftw_plan>(forward_));
    if (backward_) fftw_destroy_plan(static_cast<fftw_plan>(backward_));
}

TFftProjection::Work::Work(const TFftProjection& owner) {
    real_ = Alloc<double>(owner.size_);
    spectrum_ = Alloc<fftw_complex>(owner.Bins());
    spectrum2_ = Alloc<fftw_complex>(owner.Bins());
}

TFftProjection::Work::~Work() {
    fftw_free(real_);
    fftw_free(spectrum_);
    fftw_free(spectrum2_);
}

void TFftProjection::Correlate(std::span<const double> w, std::span<double> out, Work& work) const {
    // sum_k w[k] y[t+k] is element t + L - 1 of the convolution of y with w reversed; with a
    // transform of at least N points the wrapped part only reaches elements below L - 1.
    double* r = work.real_;
    std::fill(r, r + size_, 0.0);
    // Reverses w into the front of the buffer; for L = 3 the buffer holds {w2, w1, w0, 0, ...}.
    for (int k = 0; k < l_; ++k)
        r[l_ - 1 - k] = w[k];
    auto* c = static_cast<fftw_complex*>(work.spectrum_);
    fftw_execute_dft_r2c(static_cast<fftw_plan>(forward_), r, c);
    for (int b = 0; b < Bins(); ++b) {
        const std::complex<double> z = std::complex<double>(c[b][0], c[b][1]) * seriesSpectrum_[b];
        c[b][0] = z.real();
        c[b][1] = z.imag();
    }
    // FFTW's backward transform is unnormalised, hence the 1 / size factor below.
    fftw_execute_dft_c2r(static_cast<fftw_plan>(backward_), c, r);
    const double scale = 1.0 / size_;
    // Keeps elements L - 1 to N - 1, the K values free of wrap-around.
    for (int t = 0; t < k_; ++t)
        out[t] = r[t + l_ - 1] * scale;
}

void TFftProjection::AccumulateConvolution(std::span<const double> a, std::span<const double> b,
                                           std::span<std::complex<double>> acc, Work& work) const {
    double* r = work.real_;
    auto* ca = static_cast<fftw_complex*>(work.spectrum_);
    auto* cb = static_cast<fftw_complex*>(work.spectrum2_);
    std::fill(r, r + size_, 0.0);
    std::copy(a.begin(), a.end(), r);
    fftw_execute_dft_r2c(static_cast<fftw_plan>(forward_), r, ca);
    std::fill(r, r + size_, 0.0);
    std::copy(b.begin(), b.end(), r);
    fftw_execute_dft_r2c(static_cast<fftw_plan>(forward_), r, cb);
    // acc must hold Bins() values and start zeroed; summing products here lets the caller invert
    // once for many rank-one terms.
    for (int i = 0; i < Bins(); ++i)
        acc[i] +=
            std::complex<double>(ca[i][0], ca[i][1]) * std::complex<double>(cb[i][0], cb[i][1]);
}

void TFftProjection::FinishConvolution(std::span<const std::complex<double>> acc,
                                       std::span<double> out, Work& work) const {
    auto* c = static_cast<fftw_complex*>(work.spectrum_);
    for (int i = 0; i < Bins(); ++i) {
        c[i][0] = acc[i].real();
        c[i][1] = acc[i].imag();
    }
    double* r = work.real_;
    fftw_execute_dft_c2r(static_cast<fftw_plan>(backward_), c, r);
    const double scale = 1.0 / size_;
    for (int i = 0; i < n_; ++i)
        out[i] = r[i] * scale;
}

} // namespace marv
