#include "stages/engine/leading_eigen.h"

#include "stages/engine/fft_projection.h"
#include "stages/engine/mathem_error.h"

#include <Spectra/SymEigsSolver.h>

#include <algorithm>
#include <cmath>

namespace marv {
namespace {

// Residuals of the Ritz pairs below this (relative to the trace) count as converged; the
// eigenvectors then carry errors of about this over their relative gap.
constexpr double LanczosTolerance = 1e-12;

// y -> (C y) / trace + y. Scaling by the trace puts the spectrum into [0, 1]; the unit shift
// keeps every eigenvalue away from zero, so the convergence test, which is relative to each
// eigenvalue, asks for the same absolute accuracy of the small ones as of the large ones
// (which the rounding of the products can deliver). Neither changes the eigenvectors or the
// order of the eigenvalues.
class TLagCovarianceOperator {
public:
    using Scalar = double;

    TLagCovarianceOperator(const TLagStatistics& st, int centering, bool normalize, double trace,
                           const std::function<void(long long)>& progress)
        : st_(st), centering_(centering), normalize_(normalize), scale_(1.0 / trace),
          progress_(progress), rows_(st.Shifted, st.L), columns_(st.Shifted, st.K), rowWork_(rows_),
          columnWork_(columns_), w_(st.L), u_(st.K), z_(st.L), sm_(st.L) {
        for (int j = 0; j < st.L; ++j)
            sm_[j] = st.ColumnSums[j] / st.K;
    }

    Eigen::Index rows() const { return st_.L; }
    Eigen::Index cols() const { return st_.L; }

    void perform_op(const double* in, double* out) const {
        const int l = st_.L, k = st_.K;
        double sumW = 0.0, sumWm = 0.0;
        for (int j = 0; j < l; ++j) {
            w_[j] = normalize_ ? in[j] / st_.Deviations[j] : in[j];
            sumW += w_[j];
            sumWm += w_[j] * sm_[j];
        }
        // u = Z w: the centred lagged vectors times w.
        rows_.Correlate(w_, u_, rowWork_);
        double sumU = 0.0, sumUr = 0.0;
        for (int t = 0; t < k; ++t) {
            if (centering_ == 2) {
                const double r = st_.ShiftedRowMeans[t] - st_.ShiftedGrandMean;
                u_[t] -= sumWm + r * sumW;
                sumUr += r * u_[t];
            } else if (centering_ == 1) {
                u_[t] -= sumWm;
            } else {
                u_[t] += st_.Shift * sumW;
            }
            sumU += u_[t];
        }
        // z = Z' u.
        columns_.Correlate(u_, z_, columnWork_);
        for (int j = 0; j < l; ++j) {
            double z = z_[j];
            if (centering_ == 2)
                z -= sm_[j] * sumU + sumUr;
            else if (centering_ == 1)
                z -= sm_[j] * sumU;
            else
                z += st_.Shift * sumU;
            if (normalize_) z /= st_.Deviations[j];
            out[j] = z / k * scale_ + in[j];
        }
        progress_(++products_);
    }

    long long Products() const { return products_; }

private:
    const TLagStatistics& st_;
    int centering_;
    bool normalize_;
    double scale_;
    const std::function<void(long long)>& progress_;
    TFftProjection rows_;    // correlations of L values with the series: K results
    TFftProjection columns_; // correlations of K values with the series: L results
    mutable TFftProjection::Work rowWork_, columnWork_;
    mutable std::vector<double> w_, u_, z_;
    std::vector<double> sm_; // shifted column means
    mutable long long products_ = 0;
};

} // namespace

int LanczosBasisSize(int lag, int count) {
    return std::min(lag, std::max(count + count / 2, count + 20));
}

int MaxLeadingCount(int lag) {
    const std::size_t perVector = sizeof(double) * static_cast<std::size_t>(lag);
    int most = lag - 2;
    // The basis grows with the count: step down until it fits.
    while (most > 0 && perVector * LanczosBasisSize(lag, most) > MaxLanczosBasisBytes)
        most = std::min(most - 1, static_cast<int>(MaxLanczosBasisBytes / perVector) / 2);
    return std::max(most, 0);
}

double LagCovarianceTrace(const TLagStatistics& st, int centering, bool normalize) {
    const int l = st.L;
    const double kk = st.K;
    double trace = 0.0;
    if (centering == 2) {
        // The diagonal of the double-centred matrix: sum_t Z(t, i)^2 expanded as LagCovariance
        // expands every entry; the products of the row means with each column are one
        // correlation.
        const std::vector<double>& rm = st.ShiftedRowMeans;
        std::vector<double> u(l);
        {
            TFftProjection columns(st.Shifted, st.K);
            TFftProjection::Work work(columns);
            columns.Correlate(rm, u, work);
        }
        double rr = 0.0;
        for (double r : rm)
            rr += r * r;
        for (int i = 0; i < l; ++i) {
            const double a = st.ColumnSums[i] / kk - st.ShiftedGrandMean;
            double v = (st.ColumnSquares[i] - 2.0 * u[i] + rr) / kk - a * a;
            if (normalize) v /= st.Deviations[i] * st.Deviations[i];
            trace += v;
        }
        return trace;
    }
    for (int i = 0; i < l; ++i) {
        const double m = st.Means[i], s = st.Deviations[i];
        if (normalize)
            trace += centering == 1 ? 1.0 : m * m / (s * s) + 1.0;
        else
            trace += centering == 1 ? s * s : s * s + m * m;
    }
    return trace;
}

TLeadingEigen LeadingEigenpairs(const TLagStatistics& st, int centering, bool normalize, int count,
                                double trace, const std::function<void(long long)>& progress,
                                int maxRestarts) {
    const int l = st.L;
    if (count > l - 2) throw EMathem(MathemText::FastTooManyComponents, std::max(l - 2, 0));
    if (count < 1 || count > MaxLeadingCount(l))
        throw EMathem(MathemText::FastTooLarge, MaxLeadingCount(l));
    TLagCovarianceOperator op(st, centering, normalize, trace, progress);
    Spectra::SymEigsSolver<TLagCovarianceOperator> solver(op, count, LanczosBasisSize(l, count));
    solver.init();
    solver.compute(Spectra::SortRule::LargestAlge, maxRestarts, LanczosTolerance);
    if (solver.info() != Spectra::CompInfo::Successful)
        throw EMathem(MathemText::FastNoConvergence, maxRestarts);

    TLeadingEigen result;
    result.Restarts = static_cast<int>(solver.num_iterations());
    result.Products = op.Products();
    const Eigen::VectorXd values = solver.eigenvalues();
    const Eigen::MatrixXd vectors = solver.eigenvectors();
    result.Values.resize(count);
    result.Vectors.resize(count);
    for (int i = 0; i < count; ++i) {
        result.Values[i] = (values[i] - 1.0) * trace;
        std::vector<double>& v = result.Vectors[i];
        v.assign(vectors.col(i).data(), vectors.col(i).data() + l);
        const auto largest = std::max_element(
            v.begin(), v.end(), [](double a, double b) { return std::fabs(a) < std::fabs(b); });
        if (*largest < 0)
            for (double& e : v)
                e = -e;
    }
    return result;
}

} // namespace marv
