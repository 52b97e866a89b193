/*
 * Holds a loaded series in TInputData, with its numbers kept in 1-based TValueVector blocks.
 * Values are collected on a TTempData stack while a file is read. TakeCollected then moves them
 * into Values in file order and sets MinValue, MaxValue and the Continuation copy. Cut and Linear
 * change Values and Continuation together and keep the extremes in step, and each marks the store
 * Transformed; Assign and Clear reset that flag.
 */
#include "series_store.h"

#include "shell/core/text_numbers.h"
#include "shell/core/texts.h"
#include "shell/core/ui_services.h"

#include <cassert>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace marv {
// A negative count is treated as zero.
TValueVector::TValueVector(int count) : v_(static_cast<std::size_t>(count > 0 ? count : 0), 0.0) {}

double& TValueVector::operator()(int i) {
    assert(i >= 1 && i <= Count());
    return v_[static_cast<std::size_t>(i - 1)];
}

double TValueVector::operator()(int i) const {
    assert(i >= 1 && i <= Count());
    return v_[static_cast<std::size_t>(i - 1)];
}

void TValueVector::Allocate(int count) {
    v_.assign(static_cast<std::size_t>(count > 0 ? count : 0), 0.0);
}

void TValueVector::Free() {
    // Swapping with an empty vector also releases the capacity, which clear() alone leaves
    // unchanged.
    std::vector<double>().swap(v_);
}

double VectorMinimum(const TValueVector& v) {
    if (v.IsEmpty()) return std::numeric_limits<double>::quiet_NaN();
    double m = v(1);
    for (double x : v)
        if (x < m) m = x;
    return m;
}

double VectorMaximum(const TValueVector& v) {
    if (v.IsEmpty()) return std::numeric_limits<double>::quiet_NaN();
    double m = v(1);
    for (double x : v)
        if (x > m) m = x;
    return m;
}

double TTempData::Pop() {
    // Throws instead of reading past the end. TakeCollected pops exactly Count() times, so it
    // never reaches this case.
    if (values_.empty()) throw std::logic_error("Pop from an empty value stack");
    const double v = values_.back();
    values_.pop_back();
    return v;
}

void TInputData::Clear() {
    Comments.clear();
    Values.Free();
    Continuation.Free();
    MinValue = StoreEmptyMin;
    MaxValue = StoreEmptyMax;
    Title.clear();
    Transformed = false;
}

void TInputData::Assign(const TInputData& source) {
    // Self-assignment copies nothing; only the flag is reset, as it is for any other source.
    if (&source == this) {
        Transformed = false;
        return;
    }
    // Clearing first leaves nothing of the old store behind. FilePath, which Clear keeps, is
    // copied explicitly.
    Clear();
    MinValue = source.MinValue;
    MaxValue = source.MaxValue;
    FilePath = source.FilePath;
    Title = source.Title;
    Comments = source.Comments;
    Values = source.Values;
    Continuation = source.Continuation;
    Transformed = false;
}

namespace {

// Every step-th element of v from first on, up to last.
TValueVector Sample(const TValueVector& v, int first, int last, int step) {
    std::vector<double> out;
    // Example: first 2, last 10, step 3 takes elements 2, 5 and 8, and the reserve is (10-2)/3+1 =
    // 3. When last < first the result is empty.
    if (last >= first) {
        out.reserve(static_cast<std::size_t>((last - first) / step + 1));
        for (int k = first; k <= last; k += step)
            out.push_back(v(k));
    }
    return TValueVector(std::move(out));
}

} // namespace

void TInputData::Cut(int first, int last, int step) {
    // first + 2*step <= last guarantees at least three sampled values, the minimum series length;
    // for example first 1, step 2, last 5 keeps 1, 3 and 5. The check runs before anything
    // changes, so a throw leaves the store as it was.
    if (step < 1 || first < 1 || last > Length() || first + 2 * step > last)
        throw std::invalid_argument("Cut: indices out of range");
    Values = Sample(Values, first, last, step);
    MinValue = VectorMinimum(Values);
    MaxValue = VectorMaximum(Values);
    // Continuation is sampled on the same grid from first to its own end, so its points past last
    // continue the cut series.
    Continuation = Sample(Continuation, first, Continuation.Count(), step);
    Transformed = true;
}

void TInputData::Linear(double a, double b) {
    for (double& x : Values)
        x = a * x + b;
    for (double& x : Continuation)
        x = a * x + b;
    // A negative a swaps the order of the extremes. With a = -1, b = 0 and extremes 2 and 5, lo is
    // -2 and hi is -5, so MinValue becomes -5 and MaxValue -2.
    const double lo = a * MinValue + b;
    const double hi = a * MaxValue + b;
    MinValue = std::min(lo, hi);
    MaxValue = std::max(lo, hi);
    Transformed = true;
}

void TInputData::Transform(int first, int last, int step, double a, double b) {
    // All-neutral arguments skip both steps and so leave Transformed as it was.
    if (!(first == 1 && step == 1 && last == Length())) Cut(first, last, step);
    if (!(a == 1.0 && b == 0.0)) Linear(a, b);
}

QString SeriesLengthMessage(int maxLength) {
    return LoadText(txt::LengthOutOfRange) +
           QStringLiteral(" [%1..%2]").arg(MinSeriesLength).arg(maxLength);
}

bool TInputData::TakeCollected(TTempData& stack, int maxLength) {
    const int n = stack.Count();
    if (n < MinSeriesLength || n > maxLength) {
        ShowError(SeriesLengthMessage(maxLength));
        return false;
    }
    Values.Allocate(n);
    // The top of the stack is the last value read, so filling from index n down to 1 restores file
    // order.
    for (int k = n; k >= 1; --k)
        Values(k) = stack.Pop();
    MinValue = VectorMinimum(Values);
    MaxValue = VectorMaximum(Values);
    // A series whose values are all equal has MaxValue == MinValue and is refused; on this path
    // Values stays filled.
    if (MaxValue > MinValue) {
        Continuation = Values;
        return true;
    }
    ShowError(LoadText(txt::SeriesIsConstant));
    return false;
}

int TInputData::DisplayDigits() const {
    const double r = std::fabs(MaxValue - MinValue);
    if (r == 0.0 || !std::isfinite(r)) return 1;
    // Example: a range of 0.003 has a log10 of about -2.52, truncated to -2, so d = 3 and 4 digits
    // are returned. A range of 250 gives d = -1, raised to 0, so 1 digit is returned.
    int d = 1 - static_cast<int>(std::trunc(std::log(r) / std::log(10.0)));
    if (d < 1) d = 0;
    return d + 1;
}

} // namespace marv
