#pragma once
// Projections of the lagged vectors on a vector, and the sums along the anti-diagonals of
// rank-one matrices, as FFT correlations and convolutions: O(N log N) per vector instead of
// O(L K).
#include <complex>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

namespace marv {

// The planner of the transform library is not thread-safe (executing plans is): every plan is
// made under this lock.
std::mutex& FftPlannerMutex();

// The smallest 2^a 3^b 5^c not below n: a length the transforms handle fast.
int GoodFftSize(int n);

class TFftProjection {
public:
    // y: the series (N values); lag: L.
    TFftProjection(std::span<const double> y, int lag);
    ~TFftProjection();
    TFftProjection(const TFftProjection&) = delete;
    TFftProjection& operator=(const TFftProjection&) = delete;

    // Scratch space of one thread.
    class Work {
    public:
        explicit Work(const TFftProjection& owner);
        ~Work();
        Work(const Work&) = delete;
        Work& operator=(const Work&) = delete;

    private:
        friend class TFftProjection;
        double* real_ = nullptr;
        void* spectrum_ = nullptr;
        void* spectrum2_ = nullptr;
    };

    int Size() const { return size_; }
    int Bins() const { return size_ / 2 + 1; }

    // out[t] = sum_k w[k] * y[t + k] for t = 0..K-1 (w has L values).
    void Correlate(std::span<const double> w, std::span<double> out, Work& work) const;

    // acc (Bins() values) += spectrum of the full convolution of a (L values) and b (K values),
    // whose element i is the sum of a[k] * b[t] over k + t = i.
    void AccumulateConvolution(std::span<const double> a, std::span<const double> b,
                               std::span<std::complex<double>> acc, Work& work) const;
    // out[i] (N values) from an accumulated spectrum.
    void FinishConvolution(std::span<const std::complex<double>> acc, std::span<double> out,
                           Work& work) const;

private:
    int n_ = 0, l_ = 0, k_ = 0, size_ = 0;
    void* forward_ = nullptr;
    void* backward_ = nullptr;
    std::vector<std::complex<double>> seriesSpectrum_;
};

} // namespace marv
