/*
 * Computes the column and row statistics of a series' lag coordinates and, from them, either the
 * full packed lag-covariance matrix or only the averages of its subdiagonals. LagStatistics must
 * run first: the other two functions read its shifted series, column sums and squares and
 * deviations. For double centring (centering 2) they also read its row means, which are filled
 * only when rows was set. Every matrix entry starts as a raw product of two shifted columns, found
 * one subdiagonal at a time by sliding a window. It is then corrected for the chosen centring and,
 * optionally, divided by the two column deviations.
 */
#include "stages/engine/lag_covariance.h"

#include "stages/engine/fft_projection.h"
#include "stages/engine/task_team.h"

#include <cmath>
#include <span>

namespace marv {

TLagStatistics LagStatistics(std::span<const double> x, int lag, bool rows) {
    TLagStatistics st;
    const int n = static_cast<int>(x.size());
    const int l = lag;
    // K counts the lagged vectors and sizes every per-vector result; N = 5, L = 2 gives K = 4
    // vectors of length 2.
    const int k = n - l + 1;
    st.N = n;
    st.L = l;
    st.K = k;
    double total = 0.0;
    for (double v : x)
        total += v;
    st.Shift = total / n;
    st.Shifted.resize(n);
    for (int i = 0; i < n; ++i)
        st.Shifted[i] = x[i] - st.Shift;
    const std::vector<double>& y = st.Shifted;

    // Sliding sums over the K lagged vectors.
    st.ColumnSums.resize(l);
    st.ColumnSquares.resize(l);
    double s = 0.0, q = 0.0;
    // Column 0 is summed directly over y[0..K-1]; each later column j drops y[j-1] and takes in
    // y[j-1+K]. For y = -2, -1, 0, 1, 2 and K = 4, column 0 sums to -2 and column 1 to -2 + 2 -
    // (-2) = 2.
    for (int t = 0; t < k; ++t) {
        s += y[t];
        q += y[t] * y[t];
    }
    st.ColumnSums[0] = s;
    st.ColumnSquares[0] = q;
    for (int j = 1; j < l; ++j) {
        const double in = y[j - 1 + k], out = y[j - 1];
        s += in - out;
        q += in * in - out * out;
        st.ColumnSums[j] = s;
        st.ColumnSquares[j] = q;
    }

    // A column is constant when the run of equal values starting at its first point covers K.
    std::vector<int> run(n, 1);
    // run[i] counts the equal raw values from i onwards, built backwards from run[N-1] = 1, so
    // each column is tested in O(1) by exact equality of the input values.
    for (int i = n - 2; i >= 0; --i)
        if (x[i] == x[i + 1]) run[i] = run[i + 1] + 1;

    st.Means.resize(l);
    st.Deviations.resize(l);
    for (int j = 0; j < l; ++j) {
        const double m = st.ColumnSums[j] / k;
        st.Means[j] = st.Shift + m;
        // Population variance over K in one pass. Rounding can leave a constant column with a tiny
        // nonzero or a negative value, so a column flagged by run, or a negative v, gets a
        // deviation of exactly zero and sets ZeroDeviation.
        const double v = st.ColumnSquares[j] / k - m * m;
        const bool constant = run[j] >= k;
        st.Deviations[j] = (constant || v < 0) ? 0.0 : std::sqrt(v);
        if (st.Deviations[j] == 0.0) st.ZeroDeviation = true;
    }

    if (rows) {
        double g = 0.0;
        // The mean of the L column means, each over K values, equals the mean over all L*K cells
        // of the trajectory matrix.
        for (int j = 0; j < l; ++j)
            g += st.ColumnSums[j] / k;
        st.ShiftedGrandMean = g / l;
        st.GrandMean = st.Shift + st.ShiftedGrandMean;
        st.RowMeans.resize(k);
        st.ShiftedRowMeans.resize(k);
        // Row t is y[t..t+L-1]: its sum is taken directly for t = 0 and then slides by one point
        // per row.
        double r = 0.0;
        for (int i = 0; i < l; ++i)
            r += y[i];
        for (int t = 0; t < k; ++t) {
            if (t > 0) r += y[t - 1 + l] - y[t - 1];
            st.ShiftedRowMeans[t] = r / l;
            st.RowMeans[t] = st.Shift + r / l;
        }
    }
    return st;
}

namespace {

// Raw products of the shifted columns, R(i, j) = sum_t y[j + t] * y[i + t] for i > j, one
// subdiagonal at a time: the first element directly, the rest by sliding the window.
template <typename Emit> void ForEachRawProduct(const TLagStatistics& st, Emit emit) {
    // The cost is O(K) for the first element of each subdiagonal and O(1) for each further one, so
    // all L(L-1)/2 elements take O(L K + L^2). emit receives (row, column, raw) with row > column,
    // each pair once and the diagonal never.
    const std::vector<double>& y = st.Shifted;
    const int l = st.L, k = st.K;
    for (int h = 1; h < l; ++h) {
        double r = 0.0;
        for (int t = 0; t < k; ++t)
            r += y[t] * y[t + h];
        emit(h, 0, r);
        for (int m = 1; m + h < l; ++m) {
            r += y[k + m - 1] * y[k + m - 1 + h] - y[m - 1] * y[m - 1 + h];
            emit(m + h, m, r);
        }
    }
}

} // namespace

// The strictly lower elements of c come through ForEachRawProduct, and the diagonal comes from
// ColumnSquares or the deviations. covSum[d] collects subdiagonal d of the centred matrix for
// centering 0 or 1, and of c itself for centering 2.
void LagCovariance(const TLagStatistics& st, int centering, bool normalize, TPackedSymmetric& c,
                   std::vector<double>& covFunction, const std::function<void(int)>& gauge) {
    const int l = st.L;
    const double kk = st.K;
    const std::vector<double>& dev = st.Deviations;
    std::vector<double> sm(l); // shifted column means
    for (int j = 0; j < l; ++j)
        sm[j] = st.ColumnSums[j] / kk;
    std::vector<double> covSum(l, 0.0);
    c.Allocate(l);

    if (centering == 2) {
        // Sum_t Z_i Z_j with Z(t, i) = x[t+i] - Means[i] - RowMeans[t] + GrandMean, expanded
        // into the raw products, the correlation U of the row means with each column, the sum of
        // squares of the row means and the column means; the same matrix in O(L K + L^2).
        const std::vector<double>& y = st.Shifted;
        const std::vector<double>& rm = st.ShiftedRowMeans;
        const int k = st.K;
        std::vector<double> u(l, 0.0);
        for (int i = 0; i < l; ++i) {
            double s = 0.0;
            for (int t = 0; t < k; ++t)
                s += rm[t] * y[t + i];
            u[i] = s;
        }
        double rr = 0.0;
        for (int t = 0; t < k; ++t)
            rr += rm[t] * rm[t];
        std::vector<double> a(l);
        for (int i = 0; i < l; ++i)
            a[i] = sm[i] - st.ShiftedGrandMean;
        auto entry = [&](int i, int j, double raw) {
            // Here a_i is the shifted column mean minus the shifted grand mean. Each column of Z,
            // once the row means are removed, sums to K a_i, so the cross terms with a collapse to
            // -K a_i a_j, leaving this formula.
            double v = (raw - u[i] - u[j] + rr) / kk - a[i] * a[j];
            if (normalize) v /= dev[i] * dev[j];
            return v;
        };
        ForEachRawProduct(st, [&](int i, int j, double raw) { c.Lower(i, j) = entry(i, j, raw); });
        for (int i = 0; i < l; ++i) {
            if (gauge) gauge(i + 1);
            // The diagonal takes ColumnSquares[i] as its raw product R(i, i). The gauge is called
            // only in this loop, once per row, with 1..L in order.
            c.Lower(i, i) = entry(i, i, st.ColumnSquares[i]);
        }
        // For double centring, covSum adds the stored entries row by row, so it reflects c
        // exactly, normalisation included.
        for (int i = 0; i < l; ++i)
            for (int j = 0; j <= i; ++j)
                covSum[i - j] += c.Lower(i, j);
    } else {
        const double mu = st.Shift;
        ForEachRawProduct(st, [&](int i, int j, double raw) {
            const double centred = raw / kk - sm[i] * sm[j];
            // Centering 0 keeps the uncentred mean product of the raw values: with x = y + mu, the
            // sum of x_i x_j over K is R/K + mu (sm_i + sm_j) + mu^2. e is always the centred
            // covariance, so covFunction is the same for centering 0 and 1.
            double v = centering == 1 ? centred : raw / kk + mu * (sm[i] + sm[j]) + mu * mu;
            double e = centred;
            if (normalize) {
                v /= dev[i] * dev[j];
                e /= dev[i] * dev[j];
            }
            c.Lower(i, j) = v;
            covSum[i - j] += e;
        });
        for (int i = 0; i < l; ++i) {
            const double m = st.Means[i], s = dev[i];
            double d;
            // The diagonal is in closed form: the variance s^2 when centred once, and the mean
            // square s^2 + m^2 without centring. Normalised, these become 1 and m^2/s^2 + 1. The
            // centred diagonal adds s^2, or 1 when normalised, to covSum[0].
            if (normalize)
                d = centering == 1 ? 1.0 : m * m / (s * s) + 1.0;
            else
                d = centering == 1 ? s * s : s * s + m * m;
            c.Lower(i, i) = d;
            covSum[0] += normalize ? 1.0 : s * s;
        }
    }
    covFunction.assign(l, 0.0);
    // Each subdiagonal d has L - d elements; for L = 3, covFunction[2] is element (2, 0) alone and
    // covFunction[0] is the mean of the diagonal.
    for (int d = 0; d < l; ++d)
        covFunction[d] = covSum[d] / (l - d);
}

// Gives the subdiagonal averages without storing the matrix. Each subdiagonal starts from an FFT
// correlation instead of a direct O(K) sum, leaving only the O(L^2) sliding updates, and only
// covSum is kept.
std::vector<double> CovarianceFunction(const TLagStatistics& st, int centering, bool normalize) {
    const int l = st.L, k = st.K;
    const double kk = k;
    const std::vector<double>& y = st.Shifted;
    const std::vector<double>& dev = st.Deviations;
    std::vector<double> sm(l);
    for (int j = 0; j < l; ++j)
        sm[j] = st.ColumnSums[j] / kk;
    auto scaled = [&](int i, int j, double v) { return normalize ? v / (dev[i] * dev[j]) : v; };

    // The products of the first K values with the series at every lag are one correlation:
    // each subdiagonal starts from its own and slides along from there. The subdiagonals are
    // shared out among the threads.
    TFftProjection firstRows(y, k);
    TFftProjection::Work work(firstRows);
    std::vector<double> start(l);
    // start[h] is the sum over t < K of y[t] y[t + h], which is R(h, 0), the first element of
    // subdiagonal h.
    firstRows.Correlate(std::span<const double>(y).first(static_cast<size_t>(k)), start, work);
    TTaskTeam team;
    // Lags are dealt round-robin: task s takes h = 1 + s, 1 + s + tasks, and so on. Each h writes
    // only covSum[h], so the tasks share no written state. With 3 workers there are 16 tasks, and
    // task 0 takes lags 1, 17, 33 and so on.
    const int tasks = 4 * (team.Workers() + 1);
    auto forEachLag = [&](int first, int count, const std::function<void(int)>& body) {
        team.Run(
            [&](int task) {
                for (int h = first + task; h < count; h += tasks)
                    body(h);
            },
            tasks);
    };

    // The double-centred entries expand as LagCovariance expands them.
    std::vector<double> u(l, 0.0), a(l, 0.0);
    double rr = 0.0;
    if (centering == 2) {
        const std::vector<double>& rm = st.ShiftedRowMeans;
        // u[i] is the sum over t of rm[t] y[t + i], the term LagCovariance sums directly.
        firstRows.Correlate(rm, u, work);
        for (int i = 0; i < l; ++i)
            a[i] = sm[i] - st.ShiftedGrandMean;
        for (int t = 0; t < k; ++t)
            rr += rm[t] * rm[t];
    }
    auto entry = [&](int i, int j, double raw) {
        if (centering == 2) return scaled(i, j, (raw - u[i] - u[j] + rr) / kk - a[i] * a[j]);
        return scaled(i, j, raw / kk - sm[i] * sm[j]);
    };

    std::vector<double> covSum(l, 0.0);
    forEachLag(1, l, [&](int h) {
        double r = start[h];
        double sum = entry(h, 0, r);
        for (int m = 1; m + h < l; ++m) {
            r += y[k + m - 1] * y[k + m - 1 + h] - y[m - 1] * y[m - 1 + h];
            sum += entry(m + h, m, r);
        }
        covSum[h] = sum;
    });
    // The diagonal needs the full entry under double centring; otherwise its centred value is the
    // variance, or 1 when normalised.
    for (int i = 0; i < l; ++i) {
        if (centering == 2)
            covSum[0] += entry(i, i, st.ColumnSquares[i]);
        else
            covSum[0] += normalize ? 1.0 : dev[i] * dev[i];
    }
    std::vector<double> covFunction(l);
    for (int d = 0; d < l; ++d)
        covFunction[d] = covSum[d] / (l - d);
    return covFunction;
}

} // namespace marv
