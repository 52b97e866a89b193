#pragma once
// The result windows of marvolenti-cli: the program's own windows, made for each result the
// chain adds but never shown, all of one size, so that each can draw itself into a picture.
#include "stages/result_list.h"
#include "windows/result_window.h"

#include <QByteArray>
#include <QSize>

#include <memory>
#include <optional>
#include <vector>

namespace marv::cli {

class THiddenResultWindows : public IResultWindows {
public:
    // size: of every window. look: an options record whose stored parts go over the settings
    // each window gets (the look of an options file named on the command line).
    explicit THiddenResultWindows(QSize size, std::optional<QByteArray> look = std::nullopt);
    ~THiddenResultWindows() override;

    TWindowHandle Open(const TResultEntry& entry) override;
    std::vector<TWindowHandle> FindByCaption(const QString& caption) const override;
    void Activate(TWindowHandle window) override;
    void Discard(TWindowHandle window) override;
    std::optional<QString> ActiveCaption() const override;
    // Hidden windows keep their size: a minimised one would not draw.
    void MinimizeAll() override {}

    // The window of a handle, or nullptr.
    TFormContainerAbstract* Window(TWindowHandle window) const;

private:
    struct TItem {
        TWindowHandle Id;
        std::unique_ptr<TFormContainerAbstract> Window;
    };

    QSize size_;
    std::optional<QByteArray> look_;
    std::vector<TItem> items_;
    TWindowHandle next_ = 1;
    TWindowHandle active_ = NoWindow;
};

} // namespace marv::cli
