#pragma once
// The Grouping command's window in the frame: computed for the last decomposition, shown beside
// the result windows (not one of the chain's positions), closed when its decomposition is gone.
#include <QPointer>
#include <functional>
#include <memory>
#include <vector>

class QMdiArea;
class QMdiSubWindow;
class QWidget;

namespace marv {

class TMathem;
class TProtocol;
struct TDecomposition;

class TGroupingHost {
public:
    struct Hooks {
        // The components the user chose in the window, for the reconstruction.
        std::function<void(const std::vector<int>&)> reconstruct;
        std::function<void(QWidget*)> preview; // the map's preview and print; may be empty
        std::function<void(QWidget*)> print;
    };
    TGroupingHost(QMdiArea& area, const TMathem& engine, TProtocol& report, Hooks hooks);
    ~TGroupingHost();

    // Computes the aid and shows its window (the old one goes); false when nothing was shown.
    bool Open();
    // Closes the window when the engine's decomposition is no longer the one it shows.
    void CloseIfStale();
    bool IsWindow(const QMdiSubWindow* sub) const { return sub && sub == window_; }
    QMdiSubWindow* Window() const { return window_; }

private:
    QMdiArea& area_;
    const TMathem& engine_;
    TProtocol& report_;
    Hooks hooks_;
    QPointer<QMdiSubWindow> window_;
    std::shared_ptr<const TDecomposition> source_;
};

} // namespace marv
