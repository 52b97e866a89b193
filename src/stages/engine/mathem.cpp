/*
 * Runs the singular-spectrum stages held by TMathem. Decompose or DecomposeFast builds the lag
 * statistics, eigenpairs and principal components; Reconstruct sums the chosen components back
 * into a series by diagonal averaging; MakeForecast continues that reconstruction with a linear
 * recurrence. Each stage needs the one before it and first resets its own and all later results,
 * so outputs of different decompositions never mix. Decompose forms the whole lag-covariance
 * matrix and diagonalises it by Jacobi rotations, while DecomposeFast finds only the leading pairs
 * by a Lanczos iteration without the matrix. Projections and reconstructions use FFT correlations
 * and convolutions spread over a task team.
 */
#include "stages/engine/mathem.h"

#include "shell/core/abort.h"
#include "shell/core/text_numbers.h"
#include "shell/core/ui_services.h"
#include "stages/engine/fft_projection.h"
#include "stages/engine/forecast_solver.h"
#include "stages/engine/jacobi.h"
#include "stages/engine/lag_covariance.h"
#include "stages/engine/leading_eigen.h"
#include "stages/engine/task_team.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numeric>
#include <stdexcept>

namespace marv {
namespace {

// Eigenvalues below this become zero, and logarithms are taken no lower than this, so rounding
// noise around zero yields neither a NaN root nor an infinite log.
constexpr double EigenFloor = 1e-16;
// Components, or chosen components in Reconstruct, go to tasks four at a time, each task with its
// own FFT work area.
constexpr int ComponentsPerTask = 4;
constexpr int MaxVectorLength = MaxExactSeriesLength;

bool AllFinite(std::span<const double> values) {
    return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

// Fails with the given text unless every value is finite.
void RequireFinite(std::span<const double> values, MathemText text = MathemText::ValuesOverflow) {
    if (!AllFinite(values)) throw EMathem(text);
}

// Sets the gauge along a running value advanced by a fixed increment, as a truncated percent.
class GaugeRun {
public:
    // Starts from the gauge's current value and adds total/steps per Advance, keeping the running
    // value as a double so that truncation does not accumulate. From 50, with a total of 50 and 4
    // steps, the gauge reads 62, 75, 87, 100. With no steps the increment is zero.
    GaugeRun(IProgress& progress, double total, int steps)
        : progress_(progress), g_(progress.Current()), inc_(steps > 0 ? total / steps : 0.0) {}
    void Advance() {
        g_ += inc_;
        progress_.Step(static_cast<int>(g_));
    }

private:
    IProgress& progress_;
    double g_;
    double inc_;
};

// Principal components: projections of the lagged vectors (centred as chosen, divided by the
// deviations when normalised) on the eigenvectors, computed as correlations of the shifted
// series with each scaled eigenvector plus terms that do not depend on the lag coordinate.
void PrincipalComponents(TDecomposition& d, const TLagStatistics& st,
                         const std::vector<std::vector<double>>& vectors, IProgress& progress) {
    // comps[c][t] is the sum over j of w_j y[t + j], where y is the shifted series and w is the
    // eigenvector, divided by the deviations when normalised. The corrections below turn it into
    // the projection of the centred, or raw, lagged vector t.
    const int l = d.Lag, k = d.VectorCount, p = d.ComponentCount;
    TFftProjection fft(st.Shifted, l);
    std::vector<std::vector<double>> comps(p, std::vector<double>(k, 0.0));
    auto compute = [&](int index) {
        TFftProjection::Work work(fft);
        std::vector<double> w(l);
        const int first = index * ComponentsPerTask;
        const int last = std::min(p, first + ComponentsPerTask);
        for (int c = first; c < last; ++c) {
            double sumW = 0.0, sumWm = 0.0;
            for (int j = 0; j < l; ++j) {
                w[j] = d.Normalize ? vectors[c][j] / st.Deviations[j] : vectors[c][j];
                sumW += w[j];
                sumWm += w[j] * (st.ColumnSums[j] / st.K);
            }
            std::vector<double>& out = comps[c];
            fft.Correlate(w, out, work);
            // Double centring removes the sum over j of w_j (column mean j + row mean t - grand
            // mean), all in shifted form. Centring once removes the column means only. Without
            // centring, the shift taken off the series is added back as Shift times the weight
            // sum.
            if (d.CenterTwice) {
                for (int t = 0; t < k; ++t)
                    out[t] -= sumWm + (st.ShiftedRowMeans[t] - st.ShiftedGrandMean) * sumW;
            } else if (d.CenterOnce) {
                for (double& v : out)
                    v -= sumWm;
            } else {
                for (double& v : out)
                    v += st.Shift * sumW;
            }
        }
    };

    TTaskTeam team;
    GaugeRun gauge(progress, 50.0, p);
    // Tasks run in rounds of twice the thread count so that the gauge moves between rounds; each
    // task writes only its own comps entries. For p = 10 there are 3 tasks; with 1 worker a round
    // holds 4, so all run at once and the gauge then advances 10 times.
    const int tasks = (p + ComponentsPerTask - 1) / ComponentsPerTask;
    const int perRound = std::max(1, 2 * (team.Workers() + 1));
    for (int first = 0; first < tasks; first += perRound) {
        const int count = std::min(perRound, tasks - first);
        team.Run([&](int i) { compute(first + i); }, count);
        // done is capped at p because the last task may hold fewer than four components.
        const int done = std::min(p, (first + count) * ComponentsPerTask);
        for (int c = first * ComponentsPerTask; c < done; ++c)
            gauge.Advance();
    }
    d.Components.reserve(p);
    for (auto& c : comps) {
        // Values are checked only after every task has ended, so a non-finite component throws
        // from the calling thread.
        RequireFinite(c);
        d.Components.push_back(ShareValues(std::move(c)));
    }
}

// The covariance function of the fast method is left out above this many products: it is the
// one result that needs every entry of the matrix.
constexpr double MaxCovFunctionWork = 2e8;

// Rejects arguments with std::invalid_argument before any work: N from 3 to maxLength, L from 2 to
// N - 1 (so K >= 2), and components from 1 to min(L, K). For N = 10 and L = 4, K = 7 and up to 4
// components are allowed.
void CheckDecomposeArguments(int n, int lag, int components, int maxLength = MaxVectorLength) {
    if (n < 3 || n > maxLength)
        throw std::invalid_argument("the series is too short or too long to decompose");
    if (lag < 2 || lag > n - 1) throw std::invalid_argument("the lag must lie between 2 and N - 1");
    const int k = n - lag + 1;
    if (components < 1 || components > std::min(lag, k))
        throw std::invalid_argument("the number of components must lie between 1 and min(L, K)");
}

// A decomposition's parameters and the column (and row) statistics of its series; normalisation
// is dropped, with notice text 372, when a column has zero deviation.
std::shared_ptr<TDecomposition> StartDecomposition(std::span<const double> series, int lag,
                                                   int components, bool normalize, int centering,
                                                   const TEngineNotice& notice,
                                                   TLagStatistics& st) {
    const int n = static_cast<int>(series.size());
    auto d = std::make_shared<TDecomposition>();
    d->SeriesLength = n;
    d->Lag = lag;
    d->VectorCount = n - lag + 1;
    // Rank = min(L, K) is the number of eigenpairs the exact method keeps.
    d->Rank = lag < d->VectorCount ? lag : d->VectorCount;
    d->ComponentCount = components;
    d->CenterOnce = centering == CenteringOnce;
    d->CenterTwice = centering == CenteringTwice;
    d->Input = ShareValues(series);

    // Row statistics are computed only for double centring; otherwise RowMeans stays empty, passes
    // RequireFinite, and GrandMean stays 0.
    st = LagStatistics(series, lag, d->CenterTwice);
    RequireFinite(st.Shifted);
    RequireFinite(st.Means);
    RequireFinite(st.Deviations);
    RequireFinite(st.RowMeans);
    d->Normalize = normalize;
    // A zero deviation would divide every normalised entry of its column by zero, so the
    // decomposition goes on unnormalised. The Decompose methods return the flag that was actually
    // used.
    if (normalize && st.ZeroDeviation) {
        d->Normalize = false;
        d->NormalizationDropped = true;
        if (notice) notice(txt::CantNormalize, MsgInformation);
    }
    d->GrandMean = st.GrandMean;
    return d;
}

// The eigenvalue series (values below EigenFloor count as zero) with the shares of total, and
// the statistics every decomposition keeps.
void FinishDecomposition(TDecomposition& d, const TLagStatistics& st, std::vector<double> values,
                         double total, std::vector<double> covFunction,
                         std::vector<std::vector<double>> vectors) {
    // values arrive floored and in decreasing order. total divides them into percentages: it is
    // the sum of the kept values for Decompose, and the trace for DecomposeFast. Values 6, 3, 1
    // with total 10 give percents 60, 30, 10 and cumulative 60, 90, 100.
    const int count = static_cast<int>(values.size());
    std::vector<double> roots(count), logs(count), percents(count), cumulative(count);
    for (int i = 0; i < count; ++i) {
        roots[i] = std::sqrt(values[i]);
        logs[i] = std::log(values[i] < EigenFloor ? EigenFloor : values[i]);
        percents[i] = total > 0 ? 100.0 * values[i] / total : 0.0;
        cumulative[i] = (i == 0 ? 0.0 : cumulative[i - 1]) + percents[i];
    }
    d.Trace = total;
    d.EigValues = ShareValues(std::move(values));
    d.EigRoots = ShareValues(std::move(roots));
    d.EigLogs = ShareValues(std::move(logs));
    d.EigPercents = ShareValues(std::move(percents));
    d.EigCumulative = ShareValues(std::move(cumulative));
    d.Means = ShareValues(st.Means);
    d.Deviations = ShareValues(st.Deviations);
    d.CovFunction = ShareValues(std::move(covFunction));
    // Row means are kept only for double centring, where Reconstruct adds them back.
    d.RowMeans = ShareValues(d.CenterTwice ? st.RowMeans : std::vector<double>{});
    d.EigVectors.reserve(vectors.size());
    for (auto& v : vectors)
        d.EigVectors.push_back(ShareValues(std::move(v)));
}

} // namespace

TMathem::TMathem() = default;
TMathem::~TMathem() = default;

// Dropping the decomposition also drops the reconstruction and forecast built on it.
void TMathem::Clear() {
    decomposition_.reset();
    reconstruction_.reset();
    forecast_.reset();
}

bool TMathem::Decompose(std::span<const double> series, int lag, int components, bool normalize,
                        int centering, double eps, IProgress& progress,
                        const TEngineNotice& notice) {
    // Arguments are checked before Clear, so a rejected call keeps the previous results. A failure
    // after Clear leaves no results, since decomposition_ is assigned only at the end.
    CheckDecomposeArguments(static_cast<int>(series.size()), lag, components);
    Clear();
    TLagStatistics st;
    auto d = StartDecomposition(series, lag, components, normalize, centering, notice, st);
    d->Precision = eps;
    const int l = lag, m = d->Rank;

    // The lag-covariance matrix.
    TPackedSymmetric cov;
    std::vector<double> covFunction;
    // Only double centring reports progress while the matrix is built, up to 10 in one step per
    // row; the other centrings take a single step to 5.
    if (d->CenterTwice) {
        GaugeRun gauge(progress, 10.0, l);
        LagCovariance(st, centering, d->Normalize, cov, covFunction, [&](int) { gauge.Advance(); });
    } else {
        LagCovariance(st, centering, d->Normalize, cov, covFunction, {});
        progress.Step(5);
    }
    RequireFinite(covFunction);

    // Eigenvalues and eigenvectors. The gauge moves by 5 per sweep up to 40; every sweep and
    // every pass also give Stop its chance, however long the solve takes.
    TSquareRows rotations;
    // After each sweep the hook adds 5 to the gauge while it is below 40. The poll lets the solver
    // cancel with EAbort between passes.
    TJacobiStats stats = JacobiSolve(
        cov, rotations, eps,
        [&](int) {
            const int cur = progress.Current();
            progress.Step(cur < 40 ? cur + 5 : cur);
        },
        [&] { return progress.StopRequested(); });
    d->Sweeps = stats.sweeps;
    d->Rotations = stats.rotations;

    // Decreasing order by the same exchanges as a selection by pairs; equal values keep their
    // places. The exchanges are done on an index, the rows are copied once.
    std::vector<double> diag(l);
    // After sorting, order[i] is the Jacobi row, and so the eigenvector, whose diagonal value is
    // the i-th largest.
    std::vector<int> order(l);
    for (int i = 0; i < l; ++i) {
        diag[i] = cov.Lower(i, i);
        order[i] = i;
    }
    for (int i = 0; i + 1 < l; ++i)
        for (int j = i + 1; j < l; ++j)
            if (diag[i] < diag[j]) {
                std::swap(diag[i], diag[j]);
                std::swap(order[i], order[j]);
            }
    // The matrix and the rotations are freed as soon as the needed parts are copied, which lowers
    // peak memory before the components are built.
    cov.Free();
    std::vector<std::vector<double>> vectors(m);
    // Only the first m = min(L, K) pairs are kept: the matrix is a sum of K outer products, so its
    // rank is at most K.
    for (int i = 0; i < m; ++i) {
        const double* row = rotations.Row(order[i]);
        vectors[i].assign(row, row + l);
        RequireFinite(vectors[i]);
    }
    rotations.Free();
    progress.Step(45);

    // The eigenvalue series.
    std::vector<double> values(diag.begin(), diag.begin() + m);
    RequireFinite(values);
    // Values below EigenFloor, including small negatives left by rounding, become zero before the
    // total is taken.
    for (double& v : values)
        if (v < EigenFloor) v = 0.0;
    const double total = std::accumulate(values.begin(), values.end(), 0.0);
    // The eigenvalues may be finite while their sum is not.
    if (!std::isfinite(total)) throw EMathem(MathemText::ValuesOverflow);
    progress.Step(50);

    PrincipalComponents(*d, st, vectors, progress);
    FinishDecomposition(*d, st, std::move(values), total, std::move(covFunction),
                        std::move(vectors));
    decomposition_ = std::move(d);
    return decomposition_->Normalize;
}

bool TMathem::DecomposeFast(std::span<const double> series, int lag, int components, bool normalize,
                            int centering, IProgress& progress, const TEngineNotice& notice) {
    CheckDecomposeArguments(static_cast<int>(series.size()), lag, components, MaxFastSeriesLength);
    Clear();
    TLagStatistics st;
    auto d = StartDecomposition(series, lag, components, normalize, centering, notice, st);
    d->Fast = true;
    const int l = lag, p = components;

    // The trace equals the sum of all L eigenvalues, so it serves as the total even though only P
    // of them are found.
    const double trace = LagCovarianceTrace(st, centering, d->Normalize);
    if (!std::isfinite(trace)) throw EMathem(MathemText::ValuesOverflow);
    // The negated test also rejects a NaN or a negative trace.
    if (!(trace > 0)) throw EMathem(MathemText::ZeroMatrix);
    progress.Step(5);

    // The gauge moves by 5 up to 40 every basis-length of products (about one restart), and
    // every product gives Stop its chance.
    const long long perStep = LanczosBasisSize(l, std::max(1, std::min(p, l - 2)));
    // perStep is the basis length the iteration uses. The count is clamped to 1..L-2 only to keep
    // this size defined when P is out of range, a case LeadingEigenpairs rejects. Stop is polled
    // after every product and ends the iteration by throwing EAbort through it.
    TLeadingEigen eigen =
        LeadingEigenpairs(st, centering, d->Normalize, p, trace, [&](long long products) {
            if (progress.StopRequested()) throw EAbort();
            if (products % perStep == 0) {
                const int cur = progress.Current();
                progress.Step(cur < 40 ? cur + 5 : cur);
            }
        });
    d->Sweeps = eigen.Restarts;
    progress.Step(45);

    std::vector<double> covFunction;
    // The covariance function costs about L (K + L) operations. For L = 1000 and K = 1e6 that is
    // 1e9, above 2e8, so covFunction is left empty.
    if (static_cast<double>(l) * (d->VectorCount + l) <= MaxCovFunctionWork) {
        covFunction = CovarianceFunction(st, centering, d->Normalize);
        RequireFinite(covFunction);
    }

    RequireFinite(eigen.Values);
    for (const auto& v : eigen.Vectors)
        RequireFinite(v);
    for (double& v : eigen.Values)
        if (v < EigenFloor) v = 0.0;
    progress.Step(50);

    PrincipalComponents(*d, st, eigen.Vectors, progress);
    FinishDecomposition(*d, st, std::move(eigen.Values), trace, std::move(covFunction),
                        std::move(eigen.Vectors));
    decomposition_ = std::move(d);
    return decomposition_->Normalize;
}

// Selection[0] marks the mean and Selection[c] marks component c. Flags beyond P are ignored, and
// missing ones count as unselected.
void TMathem::Reconstruct(std::span<const unsigned char> flags, IProgress& progress) {
    if (!decomposition_) throw std::logic_error("Reconstruct needs a decomposition");
    reconstruction_.reset();
    forecast_.reset();
    const TDecomposition& d = *decomposition_;
    const int n = d.SeriesLength, l = d.Lag, k = d.VectorCount, p = d.ComponentCount;

    auto r = std::make_shared<TReconstruction>();
    r->Selection.assign(p + 1, 0);
    for (int i = 0; i <= p && i < static_cast<int>(flags.size()); ++i)
        r->Selection[i] = flags[i] ? 1 : 0;
    const auto& sel = r->Selection;

    const std::vector<double>& x = *d.Input;
    const double shift = std::accumulate(x.begin(), x.end(), 0.0) / n;
    TFftProjection fft(x, l);

    // Sum over the chosen components of the anti-diagonal sums of component times eigenvector
    // (scaled back by the deviations), accumulated as spectra.
    std::vector<double> scale(l, 1.0);
    // Multiplying by the deviations undoes the division used for normalised lag coordinates.
    if (d.Normalize) scale = *d.Deviations;
    std::vector<int> chosen;
    for (int c = 1; c <= p; ++c)
        if (sel[c]) chosen.push_back(c - 1);
    // Each task adds the convolution spectra of up to four chosen components into its own partial,
    // so tasks share no written state. The partials are added in task order and transformed back
    // once, which works because the transform is linear.
    const int tasks = (static_cast<int>(chosen.size()) + ComponentsPerTask - 1) / ComponentsPerTask;
    std::vector<std::vector<std::complex<double>>> partial(tasks);
    auto accumulate = [&](int task) {
        TFftProjection::Work work(fft);
        auto& acc = partial[task];
        acc.assign(fft.Bins(), {0.0, 0.0});
        std::vector<double> a(l);
        const int first = task * ComponentsPerTask;
        const int last = std::min(static_cast<int>(chosen.size()), first + ComponentsPerTask);
        for (int i = first; i < last; ++i) {
            const std::vector<double>& v = *d.EigVectors[chosen[i]];
            for (int j = 0; j < l; ++j)
                a[j] = v[j] * scale[j];
            fft.AccumulateConvolution(a, *d.Components[chosen[i]], acc, work);
        }
    };
    {
        TTaskTeam team;
        GaugeRun gauge(progress, 90.0, p);
        const int perRound = std::max(1, 2 * (team.Workers() + 1));
        int advanced = 0;
        for (int first = 0; first < tasks; first += perRound) {
            const int count = std::min(perRound, tasks - first);
            team.Run([&](int i) { accumulate(first + i); }, count);
            // The gauge walks over all P components, chosen or not.
            const int doneChosen =
                std::min(static_cast<int>(chosen.size()), (first + count) * ComponentsPerTask);
            // After each round, the gauge moves up to the first chosen component not yet done, or
            // to P when all are done. With P = 10 and chosen components 1, 5, 8 (0-based) in one
            // task, it moves all 10 steps at once.
            const int upTo = doneChosen < static_cast<int>(chosen.size()) ? chosen[doneChosen] : p;
            for (; advanced < upTo; ++advanced)
                gauge.Advance();
        }
        // This steps over the components after the last chosen one that a round has not yet
        // covered.
        for (; advanced < p; ++advanced)
            gauge.Advance();
    }
    std::vector<double> sums(n, 0.0);
    // With nothing chosen, sums stays zero and the result is the removed mean alone, or zero.
    if (!partial.empty()) {
        std::vector<std::complex<double>> acc(fft.Bins(), {0.0, 0.0});
        for (const auto& part : partial)
            for (int b = 0; b < fft.Bins(); ++b)
                acc[b] += part[b];
        TFftProjection::Work work(fft);
        fft.FinishConvolution(acc, sums, work);
    }

    // The mean removed by the centring, summed the same way (on shifted values).
    const bool addMean = sel[0] && (d.CenterOnce || d.CenterTwice);
    std::vector<double> meanSums(n, 0.0);
    {
        GaugeRun gauge(progress, 10.0, l);
        for (int j = 0; j < l; ++j)
            gauge.Advance();
    }
    // Point i lies in lag coordinates j = k0..k1 of vectors t = i - j, cnt cells in all, and
    // prefix sums give the removed means over that run in O(1). For N = 5, L = 2, K = 4, point 0
    // has j = 0 only, point 2 has j = 0 and 1, and point 4 has j = 1 only.
    if (addMean) {
        const std::vector<double>& means = *d.Means;
        std::vector<double> prefixM(l + 1, 0.0);
        for (int j = 0; j < l; ++j)
            prefixM[j + 1] = prefixM[j] + (means[j] - shift);
        std::vector<double> prefixR(k + 1, 0.0);
        if (d.CenterTwice) {
            const std::vector<double>& rows = *d.RowMeans;
            for (int t = 0; t < k; ++t)
                prefixR[t + 1] = prefixR[t] + (rows[t] - shift);
        }
        for (int i = 0; i < n; ++i) {
            const int k0 = std::max(0, i - k + 1), k1 = std::min(l - 1, i);
            const int cnt = k1 - k0 + 1;
            double h = prefixM[k1 + 1] - prefixM[k0];
            // Double centring removed column mean + row mean - grand mean from each cell. Here the
            // row means of vectors i - k1 .. i - k0 are added and cnt grand means subtracted, all
            // in shifted form.
            if (d.CenterTwice)
                h += (prefixR[i - k0 + 1] - prefixR[i - k1]) - cnt * (d.GrandMean - shift);
            meanSums[i] = h;
        }
    }

    std::vector<double> recon(n), resid(n);
    for (int i = 0; i < n; ++i) {
        const int k0 = std::max(0, i - k + 1), k1 = std::min(l - 1, i);
        const int cnt = k1 - k0 + 1;
        // Diagonal averaging divides the sum over the cnt cells of anti-diagonal i by cnt. The
        // shift is part of the removed mean, so it returns only together with it.
        recon[i] = (sums[i] + meanSums[i]) / cnt + (addMean ? shift : 0.0);
        resid[i] = x[i] - recon[i];
    }
    RequireFinite(recon);
    RequireFinite(resid);
    r->Reconstructed = ShareValues(std::move(recon));
    r->Residuals = ShareValues(std::move(resid));
    reconstruction_ = std::move(r);
}

// The chosen components' eigenvectors define a recurrence for each point from the L - 1 before it.
// That recurrence gives a pseudo-reconstruction of the known points and then f new points appended
// to the reconstruction.
TForecastOutcome TMathem::MakeForecast(int f, int method, std::span<const double> continuation,
                                       const TEngineNotice& notice) {
    if (!decomposition_ || !reconstruction_)
        throw std::logic_error("MakeForecast needs a reconstruction");
    if (f < 1) throw std::invalid_argument("the number of points to forecast must be positive");
    forecast_.reset();
    const TDecomposition& d = *decomposition_;
    const TReconstruction& rec = *reconstruction_;
    const int n = d.SeriesLength, l = d.Lag, k = d.VectorCount, p = d.ComponentCount;
    if (f > MaxForecastCount(n))
        throw EMathem(MathemText::ForecastTooLong, std::max(0, MaxForecastCount(n)));
    TForecastOutcome outcome;

    // The recurrence from the chosen eigenvectors.
    std::vector<double> target;
    // design[j] holds coordinate j of every chosen eigenvector, and target holds their last
    // coordinates. The solver's coefficients are then read as c[0..L-2].
    std::vector<std::vector<double>> design(l - 1);
    for (int c = 1; c <= p; ++c) {
        if (!rec.Selection[c]) continue;
        const std::vector<double>& v = *d.EigVectors[c - 1];
        for (int j = 0; j < l - 1; ++j)
            design[j].push_back(v[j]);
        target.push_back(v[l - 1]);
    }
    TForecast1 solver;
    bool poor = false;
    std::optional<std::vector<double>> coef = method == 0
                                                  ? solver.SolveByInverse(target, design)
                                                  : solver.SolveDirect(target, design, poor);
    // A poor solution only warns; a missing or non-finite one fails with CantForecast.
    if (poor && notice) notice(txt::ForecastWillBeBad, MsgWarning);
    if (!coef || !AllFinite(*coef)) throw EMathem(MathemText::CantForecast);
    const std::vector<double>& c = *coef;

    const std::vector<double>& recon = *rec.Reconstructed;
    const std::vector<double>& means = *d.Means;
    const std::vector<double>& devs = *d.Deviations;
    std::vector<double> series(n + f, 0.0);
    std::copy(recon.begin(), recon.end(), series.begin());

    // Pseudo-reconstruction: each point from its L - 1 predecessors with the fixed statistics of
    // the decomposition, going downwards so the predecessors are still reconstructed values.
    std::vector<double> pseudo(recon);
    auto mu = [&](int j) { return d.CenterOnce ? means[j] : 0.0; };
    auto sigma = [&](int j) { return d.Normalize ? devs[j] : 1.0; };
    // Every point from index L - 1 upwards is recomputed from the L - 1 points before it, while
    // points 0..L-2 stay as reconstructed. Walking down from N - 1 leaves the smaller indexes
    // unchanged until they are used. The recurrence works on standardised values: minus the column
    // mean for centring once, divided by the deviation when normalised.
    for (int i = n - 1; i >= l - 1; --i) {
        double s = 0.0;
        for (int j = 0; j < l - 1; ++j)
            s += (pseudo[i - l + 1 + j] - mu(j)) * c[j] / sigma(j);
        pseudo[i] = s * sigma(l - 1) + mu(l - 1);
    }
    RequireFinite(pseudo, MathemText::NoForecast);

    // Column sums of the lagged vectors of the reconstructed series, on values shifted by their
    // mean; the last coordinate is kept apart (its known values run to the newest point).
    const double shift = std::accumulate(recon.begin(), recon.end(), 0.0) / n;
    // Starting from the reconstruction's mean as shift, sum and sq hold the shifted column sums
    // and squares over the K existing vectors, slid as in LagStatistics.
    std::vector<double> sum(l, 0.0), sq(l, 0.0);
    for (int t = 0; t < k; ++t) {
        const double y = series[t] - shift;
        sum[0] += y;
        sq[0] += y * y;
    }
    for (int j = 1; j < l; ++j) {
        const double in = series[j - 1 + k] - shift, out = series[j - 1] - shift;
        sum[j] = sum[j - 1] + in - out;
        sq[j] = sq[j - 1] + in * in - out * out;
    }
    // sumL and sqL belong to the last coordinate, which each new point fills.
    double sumL = sum[l - 1], sqL = sq[l - 1];

    // Forecast point i completes lagged vector K + i - 1, so cnt = K + i vectors enter the
    // statistics. Its first L - 1 coordinates are known points, added to the running sums before
    // they are standardised, and s is the standardised last coordinate the recurrence asks for.
    for (int i = 1; i <= f; ++i) {
        const double cnt = k + i;
        double s = 0.0;
        bool finiteDeviations = true; // else the squares overflowed
        for (int j = 0; j < l - 1; ++j) {
            const double y = series[k + i - 1 + j] - shift;
            sum[j] += y;
            sq[j] += y * y;
            // centred is the value minus the running column mean when centred once, and otherwise
            // the raw value. dev is the population deviation over cnt vectors.
            const double centred = d.CenterOnce ? y - sum[j] / cnt : y + shift;
            const double dev =
                d.Normalize ? std::sqrt(sq[j] / cnt - (sum[j] / cnt) * (sum[j] / cnt)) : 1.0;
            finiteDeviations = finiteDeviations && std::isfinite(dev);
            s += centred / dev * c[j];
        }
        // The new point: its standardised value, with the statistics of the last coordinate
        // over all lagged vectors including the new one, equals s.
        const double u = 1.0 / cnt;
        double y = 0.0; // shifted
        bool ok = finiteDeviations && std::isfinite(s);
        // Double centring is not forecast: ok is cleared and NoForecast follows.
        if (d.CenterTwice) {
            ok = false;
        } else if (d.Normalize) {
            const double s2 = s * s;
            double a, b, cc;
            if (d.CenterOnce) {
                a = (1 - u) * (1 - u) - s2 * u * (1 - u);
                b = -2 * u * sumL * (1 - u) + 2 * s2 * u * u * sumL;
                cc = u * u * sumL * sumL - s2 * u * sqL + s2 * u * u * sumL * sumL;
            } else {
                a = 1 - s2 * u * (1 - u);
                b = 2 * shift + 2 * s2 * u * u * sumL;
                cc = shift * shift - s2 * u * sqL + s2 * u * u * sumL * sumL;
            }
            const double disc = b * b - 4 * a * cc;
            // A negative or NaN discriminant, or a zero leading coefficient, leaves no root to
            // take.
            if (!(disc >= 0) || a == 0) {
                ok = false;
            } else {
                const double x1 = (-b - std::sqrt(disc)) / (2 * a);
                const double x2 = (-b + std::sqrt(disc)) / (2 * a);
                const bool first =
                    d.CenterOnce ? s * (x1 - u * (sumL + x1)) > 0 : s * (x1 + shift) > 0;
                y = first ? x1 : x2;
            }
        } else if (d.CenterOnce) {
            // Centred and unnormalised: y - u (sumL + y) = s gives y = (u sumL + s) / (1 - u). For
            // K = 3 and i = 1, u = 1/4, so y = (sumL / 4 + s) / 0.75.
            if (u == 1)
                ok = false;
            else
                y = (u * sumL + s) / (1 - u);
        } else {
            // Neither centred nor normalised: the raw value is s itself, stored shifted.
            y = s - shift;
        }
        if (!ok || !std::isfinite(y)) throw EMathem(MathemText::NoForecast);
        // The new point also extends the last coordinate's statistics used for the next point.
        series[n + i - 1] = y + shift;
        sumL += y;
        sqL += y * y;
    }

    // Quality against the continuation of the series beyond the current one.
    const int beyond = static_cast<int>(continuation.size()) - n;
    // continuation holds the whole series, with the known N points first; only its points past N,
    // at most f of them, are compared.
    if (beyond >= 1) {
        const int cmp = std::min(beyond, f);
        double s2 = 0.0, mx = 0.0;
        for (int t = 0; t < cmp; ++t) {
            const double e = std::fabs(series[n + t] - continuation[n + t]);
            s2 += e * e;
            if (e > mx) mx = e;
        }
        outcome.HasQuality = true;
        outcome.Compared = cmp;
        outcome.Av2 = std::sqrt(s2 / cmp);
        // For two errors of 1e200, the plain sum of squares is infinite while the scaled sum is 2,
        // so Av2 = 1e200 * sqrt(2 / 2) = 1e200.
        if (!std::isfinite(outcome.Av2) && std::isfinite(mx)) {
            // The squares of errors beyond about 1e154 overflow; the same root scaled by Max.
            double scaled = 0.0;
            for (int t = 0; t < cmp; ++t) {
                const double e = std::fabs(series[n + t] - continuation[n + t]) / mx;
                scaled += e * e;
            }
            outcome.Av2 = mx * std::sqrt(scaled / cmp);
        }
        outcome.Max = mx;
    }

    auto result = std::make_shared<TForecastResult>();
    result->ForecastCount = f;
    result->Method = method;
    result->ForecastSeries = ShareValues(std::move(series));
    result->PseudoRecon = ShareValues(std::move(pseudo));
    result->Coefficients = ShareValues(c);
    forecast_ = std::move(result);
    return outcome;
}

// Lists the selected component numbers from flags[1..] as comma-separated runs; flags[0], the
// mean, is skipped. A run of one gives one number, two neighbours give two numbers, and three or
// more give first-last. Flags set for 1, 2, 4, 5, 6, 8 give "1,2,4-6,8", and no selection gives an
// empty string.
QString ComponentRanges(std::span<const unsigned char> flags) {
    const int p = static_cast<int>(flags.size()) - 1;
    QString text;
    int i = 1;
    while (i <= p) {
        while (i <= p && !flags[i])
            ++i;
        if (i > p) break;
        const int first = i;
        while (i <= p && flags[i])
            ++i;
        const int last = i - 1;
        if (last == first)
            text += QStringLiteral("%1,").arg(first);
        else if (last == first + 1)
            text += QStringLiteral("%1,%2,").arg(first).arg(last);
        else
            text += QStringLiteral("%1-%2,").arg(first).arg(last);
        // At this point i stands on an unset flag or beyond P, so it can be skipped.
        ++i;
    }
    // Every run ends with a comma, so the last one is cut; an empty text stays empty.
    if (text.size() > 1) text.chop(1);
    return text;
}

} // namespace marv
