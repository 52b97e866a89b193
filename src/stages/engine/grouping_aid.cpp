#include "stages/engine/grouping_aid.h"

#include "shell/core/text_numbers.h"
#include "shell/core/texts.h"
#include "stages/engine/fft_projection.h"
#include "stages/engine/task_team.h"

#include <QStringList>
#include <fftw3.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <numeric>
#include <stdexcept>

namespace marv {
namespace {

// A component stands out of the noise when its eigenvalue is this many times the median of all
// eigenvalues. The largest eigenvalue of white noise exceeds the median by about 6 when L = K
// (the upper edge of the Marchenko-Pastur law over its median) and by less for other L; 10
// leaves room for the fluctuations of short series.
constexpr double SignalToMedianRatio = 10.0;

// Components cluster together when every two of them have at least this |w-correlation|: the
// two halves of a harmonic pair correlate near 1, separable components near 0.
constexpr double ClusterCorrelation = 0.5;

// A vector is trend-like when it makes fewer than this many cycles over the window (a linear
// eigenvector peaks near 0.7 cycles; a harmonic with a whole cycle in the window is not trend).
constexpr double TrendMaxCycles = 0.9;

// The two periods of a harmonic pair agree to this fraction of the larger one; their
// periodograms peak at the same frequency, up to the bias of short vectors.
constexpr double PairPeriodTolerance = 0.1;

// A single component belongs to period 2 (the saw-tooth e^{i pi t}) within this distance.
constexpr double PeriodTwoTolerance = 0.1;

// The periodogram is zero-padded to this many times the vector length (at least MinPadded
// points), so the peak lies within an eighth of a natural bin before it is refined.
constexpr int PaddingFactor = 8;
constexpr int MinPadded = 256;

double Dot(const double* a, const double* b, int n) {
    double s0 = 0, s1 = 0, s2 = 0, s3 = 0;
    int i = 0;
    for (; i + 4 <= n; i += 4) {
        s0 += a[i] * b[i];
        s1 += a[i + 1] * b[i + 1];
        s2 += a[i + 2] * b[i + 2];
        s3 += a[i + 3] * b[i + 3];
    }
    for (; i < n; ++i)
        s0 += a[i] * b[i];
    return (s0 + s1) + (s2 + s3);
}

bool TrendLike(double period, int lag) {
    return period == 0.0 || period * TrendMaxCycles > lag;
}

bool PeriodsAgree(double a, double b) {
    return a > 0.0 && b > 0.0 && std::abs(a - b) <= PairPeriodTolerance * std::max(a, b);
}

// Complete-linkage clustering: merges the two clusters whose weakest link is strongest while
// that link reaches ClusterCorrelation. Clusters come back ordered by their first member.
std::vector<std::vector<int>> Cluster(const std::vector<int>& items, std::span<const double> w,
                                      int p) {
    std::vector<std::vector<int>> clusters;
    for (int c : items)
        clusters.push_back({c});
    auto link = [&](const std::vector<int>& a, const std::vector<int>& b) {
        double weakest = 1.0;
        for (int i : a)
            for (int j : b)
                weakest = std::min(weakest, std::abs(w[static_cast<size_t>(i) * p + j]));
        return weakest;
    };
    for (;;) {
        double best = -1.0;
        size_t bi = 0, bj = 0;
        for (size_t i = 0; i < clusters.size(); ++i)
            for (size_t j = i + 1; j < clusters.size(); ++j) {
                const double l = link(clusters[i], clusters[j]);
                if (l > best) best = l, bi = i, bj = j;
            }
        if (best < ClusterCorrelation) break;
        clusters[bi].insert(clusters[bi].end(), clusters[bj].begin(), clusters[bj].end());
        std::sort(clusters[bi].begin(), clusters[bi].end());
        clusters.erase(clusters.begin() + static_cast<std::ptrdiff_t>(bj));
    }
    std::sort(clusters.begin(), clusters.end());
    return clusters;
}

} // namespace

std::vector<int> TGroupingAid::TrendMembers() const {
    for (const TComponentGroup& g : Groups)
        if (g.Kind == GroupKind::Trend) return g.Members;
    return {};
}

std::vector<int> TGroupingAid::SeasonMembers() const {
    std::vector<int> members;
    for (const TComponentGroup& g : Groups)
        if (g.Kind == GroupKind::Harmonic)
            members.insert(members.end(), g.Members.begin(), g.Members.end());
    std::sort(members.begin(), members.end());
    return members;
}

std::vector<std::vector<double>> ElementaryComponents(const TDecomposition& d,
                                                      IProgress& progress) {
    const int n = d.SeriesLength, l = d.Lag, k = d.VectorCount, p = d.ComponentCount;
    TFftProjection fft(*d.Input, l);
    std::vector<std::vector<double>> out(p, std::vector<double>(n));
    auto compute = [&](int c) {
        TFftProjection::Work work(fft);
        std::vector<std::complex<double>> acc(fft.Bins(), {0.0, 0.0});
        std::vector<double> a(l);
        const std::vector<double>& v = *d.EigVectors[c];
        for (int j = 0; j < l; ++j)
            a[j] = d.Normalize ? v[j] * (*d.Deviations)[j] : v[j];
        fft.AccumulateConvolution(a, *d.Components[c], acc, work);
        std::vector<double>& rc = out[c];
        fft.FinishConvolution(acc, rc, work);
        for (int i = 0; i < n; ++i)
            rc[i] /= std::min({i + 1, l, k, n - i});
    };
    TTaskTeam team;
    const int batch = std::max(1, 4 * (team.Workers() + 1));
    const int start = progress.Current();
    for (int first = 0; first < p; first += batch) {
        const int count = std::min(batch, p - first);
        team.Run([&](int i) { compute(first + i); }, count);
        progress.Step(start + (100 - start) * (first + count) / p / 2);
    }
    return out;
}

std::vector<double> WCorrelationMatrix(const std::vector<std::vector<double>>& series, int lag,
                                       IProgress& progress) {
    const int p = static_cast<int>(series.size());
    if (p == 0) return {};
    const int n = static_cast<int>(series.front().size());
    const int k = n - lag + 1;
    // Rows scaled by the square roots of the weights: the weighted inner products become plain
    // ones.
    std::vector<double> scaled(static_cast<size_t>(p) * n);
    for (int c = 0; c < p; ++c)
        for (int i = 0; i < n; ++i)
            scaled[static_cast<size_t>(c) * n + i] =
                series[c][i] * std::sqrt(static_cast<double>(std::min({i + 1, lag, k, n - i})));
    std::vector<double> gram(static_cast<size_t>(p) * p, 0.0);
    auto row = [&](int i) {
        const double* a = &scaled[static_cast<size_t>(i) * n];
        for (int j = i; j < p; ++j)
            gram[static_cast<size_t>(i) * p + j] = Dot(a, &scaled[static_cast<size_t>(j) * n], n);
    };
    TTaskTeam team;
    const int batch = std::max(1, 8 * (team.Workers() + 1));
    const int start = progress.Current();
    for (int first = 0; first < p; first += batch) {
        const int count = std::min(batch, p - first);
        team.Run([&](int i) { row(first + i); }, count);
        // Rows get shorter: the work done so far is the part of the triangle above this row.
        const double left = static_cast<double>(p - first - count) / p;
        progress.Step(start + static_cast<int>((100 - start) * (1.0 - left * left)));
    }
    std::vector<double> w(static_cast<size_t>(p) * p, 0.0);
    for (int i = 0; i < p; ++i)
        for (int j = i; j < p; ++j) {
            const double norm = std::sqrt(gram[static_cast<size_t>(i) * p + i] *
                                          gram[static_cast<size_t>(j) * p + j]);
            double r =
                i == j ? 1.0 : (norm > 0.0 ? gram[static_cast<size_t>(i) * p + j] / norm : 0.0);
            r = std::clamp(r, -1.0, 1.0);
            w[static_cast<size_t>(i) * p + j] = w[static_cast<size_t>(j) * p + i] = r;
        }
    return w;
}

double DominantPeriod(std::span<const double> vector) {
    const int l = static_cast<int>(vector.size());
    if (l < 2) return 0.0;
    const int size = GoodFftSize(std::max(PaddingFactor * l, MinPadded));
    const int bins = size / 2 + 1;
    double* real = fftw_alloc_real(size);
    fftw_complex* spectrum = fftw_alloc_complex(bins);
    if (!real || !spectrum) {
        fftw_free(real);
        fftw_free(spectrum);
        throw std::bad_alloc();
    }
    fftw_plan plan;
    {
        std::lock_guard lock(FftPlannerMutex());
        plan = fftw_plan_dft_r2c_1d(size, real, spectrum, FFTW_ESTIMATE);
    }
    std::fill(real, real + size, 0.0);
    std::copy(vector.begin(), vector.end(), real);
    fftw_execute(plan);
    std::vector<double> magnitude(bins);
    for (int b = 0; b < bins; ++b)
        magnitude[b] = std::hypot(spectrum[b][0], spectrum[b][1]);
    {
        std::lock_guard lock(FftPlannerMutex());
        fftw_destroy_plan(plan);
    }
    fftw_free(real);
    fftw_free(spectrum);

    const int peak =
        static_cast<int>(std::max_element(magnitude.begin(), magnitude.end()) - magnitude.begin());
    if (peak == 0 || magnitude[peak] == 0.0) return 0.0;
    // A parabola through the peak and its neighbours places the maximum between the bins.
    double offset = 0.0;
    if (peak + 1 < bins) {
        const double a = magnitude[peak - 1], b = magnitude[peak], c = magnitude[peak + 1];
        const double curve = a - 2.0 * b + c;
        if (curve < 0.0) offset = std::clamp(0.5 * (a - c) / curve, -0.5, 0.5);
    }
    return size / (peak + offset);
}

double PairPeriod(std::span<const double> first, std::span<const double> second) {
    // The 2 x 2 map A that takes each point (first[j], second[j]) to the next, by least squares:
    // A = S1 S0^-1 with S1 = sum y[j+1] y[j]' and S0 = sum y[j] y[j]'. Whatever basis of the
    // harmonic's plane the two vectors are, A is similar to a rotation by the angle per step, so
    // cos(angle) = trace(A) / (2 sqrt(det A)).
    const size_t n = std::min(first.size(), second.size());
    double s0[2][2] = {}, s1[2][2] = {};
    for (size_t j = 0; j + 1 < n; ++j) {
        const double y[2] = {first[j], second[j]}, z[2] = {first[j + 1], second[j + 1]};
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < 2; ++c) {
                s0[r][c] += y[r] * y[c];
                s1[r][c] += z[r] * y[c];
            }
    }
    const double det0 = s0[0][0] * s0[1][1] - s0[0][1] * s0[1][0];
    if (!(std::abs(det0) > 0.0)) return 0.0;
    // trace(S1 S0^-1) and det(S1) / det(S0).
    const double trace =
        (s1[0][0] * s0[1][1] - s1[0][1] * s0[1][0] - s1[1][0] * s0[0][1] + s1[1][1] * s0[0][0]) /
        det0;
    const double det = (s1[0][0] * s1[1][1] - s1[0][1] * s1[1][0]) / det0;
    if (!(det > 0.0)) return 0.0;
    const double angle = std::acos(std::clamp(trace / (2.0 * std::sqrt(det)), -1.0, 1.0));
    return angle > 0.0 ? 2.0 * std::numbers::pi / angle : 0.0;
}

std::vector<TComponentGroup> SuggestGroups(std::span<const double> wcorr,
                                           std::span<const double> periods,
                                           std::span<const double> eigenvalues, int lag,
                                           const TPairPeriod& pairPeriod) {
    const int p = static_cast<int>(periods.size());
    std::vector<double> sorted(eigenvalues.begin(), eigenvalues.end());
    double median = 0.0;
    if (!sorted.empty()) {
        std::nth_element(sorted.begin(), sorted.begin() + sorted.size() / 2, sorted.end());
        median = sorted[sorted.size() / 2];
    }
    std::vector<int> signal; // 0-based
    for (int c = 0; c < p && c < static_cast<int>(eigenvalues.size()); ++c)
        if (eigenvalues[c] > 0.0 && eigenvalues[c] >= SignalToMedianRatio * median)
            signal.push_back(c);

    TComponentGroup trend{GroupKind::Trend, 0.0, {}};
    std::vector<TComponentGroup> others;
    for (const std::vector<int>& cluster : Cluster(signal, wcorr, p)) {
        const bool allTrend = std::all_of(cluster.begin(), cluster.end(),
                                          [&](int c) { return TrendLike(periods[c], lag); });
        if (allTrend) {
            for (int c : cluster)
                trend.Members.push_back(c + 1);
        } else if (cluster.size() == 2 && cluster[1] == cluster[0] + 1 &&
                   !TrendLike(periods[cluster[0]], lag) && !TrendLike(periods[cluster[1]], lag) &&
                   PeriodsAgree(periods[cluster[0]], periods[cluster[1]])) {
            const double period = pairPeriod ? pairPeriod(cluster[0] + 1, cluster[1] + 1)
                                             : 0.5 * (periods[cluster[0]] + periods[cluster[1]]);
            others.push_back({GroupKind::Harmonic, period, {cluster[0] + 1, cluster[1] + 1}});
        } else if (cluster.size() == 1 &&
                   std::abs(periods[cluster[0]] - 2.0) <= PeriodTwoTolerance) {
            others.push_back({GroupKind::PeriodTwo, 2.0, {cluster[0] + 1}});
        }
    }
    std::vector<TComponentGroup> groups;
    std::vector<bool> taken(p, false);
    if (!trend.Members.empty()) {
        std::sort(trend.Members.begin(), trend.Members.end());
        groups.push_back(trend);
    }
    groups.insert(groups.end(), others.begin(), others.end());
    for (const TComponentGroup& g : groups)
        for (int c : g.Members)
            taken[c - 1] = true;
    TComponentGroup noise{GroupKind::Noise, 0.0, {}};
    for (int c = 0; c < p; ++c)
        if (!taken[c]) noise.Members.push_back(c + 1);
    if (!noise.Members.empty()) groups.push_back(noise);
    return groups;
}

TGroupingAid ComputeGroupingAid(const TDecomposition& d, IProgress& progress) {
    const int p = d.ComponentCount;
    if (p < 2) throw EMathem(MathemText::GroupingNeedsTwo);
    TGroupingAid aid;
    aid.ComponentCount = p;
    {
        const std::vector<std::vector<double>> elementary = ElementaryComponents(d, progress);
        for (const std::vector<double>& rc : elementary)
            for (double v : rc)
                if (!std::isfinite(v)) throw EMathem(MathemText::ValuesOverflow);
        aid.WCorrelations = WCorrelationMatrix(elementary, d.Lag, progress);
    }
    aid.Periods.resize(p);
    for (int c = 0; c < p; ++c)
        aid.Periods[c] = DominantPeriod(*d.EigVectors[c]);
    // The noise floor is read from the whole spectrum. The fast method knows only the leading
    // eigenvalues: the others share what is left of the trace.
    std::vector<double> spectrum = *d.EigValues;
    if (static_cast<int>(spectrum.size()) < d.Rank && d.Trace > 0.0) {
        const double known = std::accumulate(spectrum.begin(), spectrum.end(), 0.0);
        const int rest = d.Rank - static_cast<int>(spectrum.size());
        spectrum.insert(spectrum.end(), static_cast<size_t>(rest),
                        std::max(0.0, (d.Trace - known) / rest));
    }
    aid.Groups =
        SuggestGroups(aid.WCorrelations, aid.Periods, spectrum, d.Lag, [&d](int first, int second) {
            return PairPeriod(*d.EigVectors[first - 1], *d.EigVectors[second - 1]);
        });
    aid.GroupOf.assign(p, 0);
    for (size_t g = 0; g < aid.Groups.size(); ++g)
        for (int c : aid.Groups[g].Members)
            aid.GroupOf[c - 1] = static_cast<int>(g);
    progress.Step(100);
    return aid;
}

QString SuggestedGroupsLine(const std::vector<TComponentGroup>& groups) {
    QStringList parts;
    for (const TComponentGroup& g : groups) {
        QString name;
        switch (g.Kind) {
        case GroupKind::Trend:
            name = LoadText(txt::GroupTrend);
            break;
        case GroupKind::Harmonic:
        case GroupKind::PeriodTwo:
            name =
                LoadText(txt::GroupPeriod) + QLatin1Char(' ') + QString::number(g.Period, 'f', 1);
            break;
        case GroupKind::Noise:
            name = LoadText(txt::GroupNoise);
            break;
        }
        parts << name + QStringLiteral(": ") + NumberRanges(g.Members);
    }
    return parts.join(QStringLiteral("; "));
}

bool OnlyTrend(const std::vector<TComponentGroup>& groups) {
    return groups.size() == 1 && groups.front().Kind == GroupKind::Trend;
}

QString NumberRanges(std::span<const int> numbers) {
    QStringList parts;
    size_t i = 0;
    while (i < numbers.size()) {
        size_t j = i;
        while (j + 1 < numbers.size() && numbers[j + 1] == numbers[j] + 1)
            ++j;
        parts << (j == i ? QString::number(numbers[i])
                         : QStringLiteral("%1-%2").arg(numbers[i]).arg(numbers[j]));
        i = j + 1;
    }
    return parts.join(QLatin1Char(','));
}

} // namespace marv
