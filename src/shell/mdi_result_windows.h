#pragma once
// The result windows of the list as child windows of the main window's frame: each made for its
// entry, placed in the frame in the entry's initial state and found again by its caption.
#include "stages/result_list.h"

#include <QPointer>
#include <map>

class QMdiArea;
class QMdiSubWindow;

namespace marv {

class TMdiResultWindows : public IResultWindows {
public:
    explicit TMdiResultWindows(QMdiArea& area) : area_(area) {}

    TWindowHandle Open(const TResultEntry& entry) override;
    std::vector<TWindowHandle> FindByCaption(const QString& caption) const override;
    void Activate(TWindowHandle window) override;
    void Discard(TWindowHandle window) override;
    std::optional<QString> ActiveCaption() const override;
    void MinimizeAll() override;

    // The frame of an open window; nullptr once it is gone.
    QMdiSubWindow* Frame(TWindowHandle window) const;

private:
    QMdiArea& area_;
    std::map<TWindowHandle, QPointer<QMdiSubWindow>> frames_; // by handle, so oldest first
    TWindowHandle next_ = 1;
};

} // namespace marv
