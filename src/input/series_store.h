#pragma once
// The series under analysis and the numeric stores every stage keeps its numbers in.
//
// Vectors are 1-based: v(1) is the first element. All new storage is zero-filled.
#include <QString>
#include <QStringList>

#include <cstddef>
#include <initializer_list>
#include <span>
#include <vector>

namespace marv {

// Bounds of a loaded series.
inline constexpr int MinSeriesLength = 3;
inline constexpr int MaxSeriesLength = 8125;

// The store's extremes when it holds nothing. They only mark the empty store: the extremes of
// values are always scanned from the first value, so that no value lies beyond a start.
inline constexpr double StoreEmptyMin = 1.0E38;
inline constexpr double StoreEmptyMax = -1.0E38;

// A block of doubles numbered from 1.
class TValueVector {
public:
    TValueVector() = default;
    // count zeros.
    explicit TValueVector(int count);
    TValueVector(std::vector<double> values) : v_(std::move(values)) {}
    TValueVector(std::initializer_list<double> values) : v_(values) {}

    // Element i, 1 <= i <= Count() (checked in debug builds).
    double& operator()(int i);
    double operator()(int i) const;

    int Count() const { return static_cast<int>(v_.size()); }
    bool IsEmpty() const { return v_.empty(); }

    // Replaces the contents by count zeros.
    void Allocate(int count);
    // Releases the storage; the vector becomes empty.
    void Free();

    double* data() { return v_.data(); }
    const double* data() const { return v_.data(); }
    std::span<double> span() { return v_; }
    std::span<const double> span() const { return v_; }
    const std::vector<double>& StdVector() const { return v_; }
    operator const std::vector<double>&() const { return v_; }

    auto begin() { return v_.begin(); }
    auto end() { return v_.end(); }
    auto begin() const { return v_.begin(); }
    auto end() const { return v_.end(); }

    friend bool operator==(const TValueVector&, const TValueVector&) = default;

private:
    std::vector<double> v_;
};

// Smallest and largest element, scanned from the first one. An empty vector has neither: it
// yields NaN, which no comparison takes for a value.
double VectorMinimum(const TValueVector& v);
double VectorMaximum(const TValueVector& v);

// The stack of values collected while a data file is read.
class TTempData {
public:
    void Push(double value) { values_.push_back(value); }
    // Takes the top value; the stack must not be empty.
    double Pop();
    int Count() const { return static_cast<int>(values_.size()); }

private:
    std::vector<double> values_;
};

// One series store: the series, where it came from, and whether it was transformed.
class TInputData {
public:
    double MinValue = StoreEmptyMin;
    double MaxValue = StoreEmptyMax;
    QString FilePath;
    QString Title;
    QStringList Comments;
    TValueVector Values;
    // The same sampling as Values, running to the end of the loaded data.
    TValueVector Continuation;
    bool Transformed = false;

    int Length() const { return Values.Count(); }

    // Empties everything but FilePath.
    void Clear();
    // Deep copy of the source; Transformed ends false.
    void Assign(const TInputData& source);

    // Keeps every step-th value from first to last (1-based); Continuation keeps its points
    // beyond last. Requires 1 <= first, first + 2*step <= last <= Length(), step >= 1;
    // throws std::invalid_argument otherwise.
    void Cut(int first, int last, int step);
    // x -> a*x + b for Values, Continuation and both extremes.
    void Linear(double a, double b);
    // Cut unless neutral, then Linear unless neutral; all neutral changes nothing.
    void Transform(int first, int last, int step, double a, double b);

    // Moves the collected values into Values in file order and checks the length and that the
    // series is not constant. On a failed check shows the error message and returns false
    // (the caller clears the store). Call on a cleared store.
    // maxLength: the longest series accepted.
    bool TakeCollected(TTempData& stack, int maxLength = MaxSeriesLength);

    // Digits after the point for MinValue and MaxValue in report lines.
    int DisplayDigits() const;
};

// The text shown when a series length is outside 3..maxLength (text 308 with the bounds).
QString SeriesLengthMessage(int maxLength = MaxSeriesLength);

} // namespace marv
