#pragma once
// What the result windows ask the user through modal dialogs, as interfaces: the program
// installs its dialogs once at start, tests install scripted answers. A service that is not
// installed answers Cancel.
#include "windows/model/container_settings.h"

#include <QString>
#include <optional>
#include <utility>

namespace marv {

class IFileDialogs;

// The four graph options dialogs. Each edits the record in place and returns true after OK;
// after Cancel the record is as it was.
class IGraphOptionsDialogs {
public:
    virtual ~IGraphOptionsDialogs() = default;
    // The full editor of one line graph (single and top/bottom windows).
    virtual bool EditSingleGraph(TGraphOptions& options) = 0;
    // The line graphs of a multigraphics window.
    virtual bool EditGraph1D(TGraphOptions& options) = 0;
    // The phase graphs of a multigraphics window.
    virtual bool EditGraph2D(TGraphOptions& options) = 0;
    // A multigraph layout; the caption is the hint of the command that opened it.
    virtual bool EditMultiGraph(TMultiOptions& options, const QString& caption) = 0;
};

// The dialog that asks for a pair of series 1..seriesCount: the two numbers, the smaller
// first, or nothing when cancelled (it never returns two equal numbers).
class IPairDialog {
public:
    virtual ~IPairDialog() = default;
    virtual std::optional<std::pair<int, int>> AskPair(int seriesCount) = 0;
};

struct TWindowServices {
    IFileDialogs* Files = nullptr;
    IGraphOptionsDialogs* Options = nullptr;
    IPairDialog* Pair = nullptr;
};

// Installs the services of every result window; returns the previous ones.
TWindowServices SetWindowServices(const TWindowServices& services);
const TWindowServices& WindowServices();

} // namespace marv
