#pragma once
// Series sets for the multigraphics tests: series s is named "S<s>" in its caption and
// "L<s>" in its legend (empty legends where asked), with values of a known range.
#include "stages/series_set.h"

#include <QString>
#include <QStringList>
#include <cmath>
#include <ostream>
#include <set>
#include <vector>

// Readable failures for Qt strings.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}
inline void PrintTo(const QStringList& list, std::ostream* os) {
    *os << "{";
    for (const QString& s : list)
        *os << " \"" << s.toStdString() << '"';
    *os << " }";
}

namespace marv::test {

// Series s: points sin(j * s / 7) * amplitude(s), j = 0..points-1.
inline TSeriesSet MakeSet(int count, int points = 50, std::set<int> emptyLegends = {},
                          const QString& prefix = QStringLiteral("PC#-"),
                          double (*amplitude)(int) = nullptr) {
    TSeriesSet set;
    for (int s = 1; s <= count; ++s) {
        std::vector<double> v(static_cast<std::size_t>(points));
        const double a = amplitude ? amplitude(s) : 1.0;
        for (int j = 0; j < points; ++j)
            v[static_cast<std::size_t>(j)] = a * std::sin(j * s / 7.0);
        set.Add(MakeSeriesItem(ShareValues(std::move(v)),
                               emptyLegends.count(s) ? QString() : QStringLiteral("L%1").arg(s),
                               QStringLiteral("S%1").arg(s)));
    }
    set.Title = QStringLiteral("Eigenvectors");
    set.CaptionPrefix = prefix;
    return set;
}

} // namespace marv::test
