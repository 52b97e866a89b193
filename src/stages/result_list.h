#pragma once
// The list of results: at most nine entries at fixed positions, each shown by one result
// window. The list reaches the windows only through IResultWindows, so the program plugs in
// its child windows and tests a fake.
#include "stages/series_set.h"
#include "windows/model/container_settings.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace marv {

enum class WindowKind { Single, TopBottom, Multi };

// The state a result window is created in.
enum WindowState : std::uint8_t { WindowMinimized = 1, WindowMaximized = 2 };

// Identifies one open result window; NoWindow for none.
using TWindowHandle = std::uint64_t;
inline constexpr TWindowHandle NoWindow = 0;

// The positions of the results in the list.
enum ResultPosition : int {
    PosTimeSeries = 1,
    PosSecondMoments = 2,
    PosEvalPercents = 3,
    PosEigenvalues = 4,
    PosEigenvectors = 5,
    PosComponents = 6,
    PosReconstruction = 7,
    PosForecast = 8,
    PosPseudoReconstruction = 9,
    MaxResults = 9,
};

struct TResultEntry {
    WindowKind Kind = WindowKind::Single;
    TSeriesSet FirstSet;  // single or multigraphics window, or the top graph; its Title is
                          // the entry's caption
    TSeriesSet SecondSet; // the bottom graph of a top/bottom window; empty otherwise
    TContainerSettings Settings;
    std::uint8_t InitialState = WindowMinimized;
    QString Caption;                 // set by AddResult
    TWindowHandle Window = NoWindow; // the window made for it
};

// What the list needs of the result windows.
class IResultWindows {
public:
    virtual ~IResultWindows() = default;
    // Creates a window of the entry's kind in its initial state, captioned with the entry's
    // caption, holding copies of its sets and settings, and draws it.
    virtual TWindowHandle Open(const TResultEntry& entry) = 0;
    // The open windows with exactly this caption, oldest first.
    virtual std::vector<TWindowHandle> FindByCaption(const QString& caption) const = 0;
    // Brings the window to the front, maximised if it was minimised.
    virtual void Activate(TWindowHandle window) = 0;
    // Minimises and destroys the window.
    virtual void Discard(TWindowHandle window) = 0;
    // The active child window's caption; nothing when there is no child window.
    virtual std::optional<QString> ActiveCaption() const = 0;
    // Minimises every child window, last to first.
    virtual void MinimizeAll() = 0;
};

// The settings a new window of the entry gets: the defaults (options file or built-in) with the
// program's interface font, and the entry's titles, legends and bounds over them.
TContainerSettings WindowSettings(const TResultEntry& entry);

class TResultList {
public:
    explicit TResultList(IResultWindows& windows) : windows_(windows) {}
    // Discards every entry, last to first.
    ~TResultList();
    TResultList(const TResultList&) = delete;
    TResultList& operator=(const TResultList&) = delete;

    // Captions the entry with its first set's title, drops an entry of the same caption with
    // every later one, appends it and opens its window. Returns its position.
    int AddResult(TResultEntry entry);
    // Discards the entries from the last down to position (1-based); nothing when the position
    // is beyond the count plus one.
    void DiscardFrom(int position);
    // Destroys the windows of the entry's caption and removes the entry; nothing for a position
    // outside the list.
    void DiscardResult(int position);
    // Brings the oldest window of the entry's caption to the front (maximised when minimised).
    void ActivateResult(int position);

    int Count() const { return static_cast<int>(entries_.size()); }
    // Position 1..Count().
    const TResultEntry& At(int position) const {
        return *entries_.at(static_cast<size_t>(position - 1));
    }
    // 0 without a child window, else the position of the first entry captioned as the active
    // window, or 0 when none is.
    int PositionOfActive() const;

    IResultWindows& Windows() { return windows_; }

private:
    IResultWindows& windows_;
    std::vector<std::unique_ptr<TResultEntry>> entries_;
};

} // namespace marv
