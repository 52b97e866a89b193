#pragma once
// The print preview: the page as it will be printed, portrait or landscape, as a whole or
// closer, with margin lines that can be dragged, the margins dialog and the Print button.
#include "shell/core/font_rec.h"
#include "windows/printing/page_printer.h"

#include <QDialog>
#include <optional>

class QButtonGroup;
class QFrame;
class QLabel;
class QScrollArea;
class QToolButton;

namespace marv {

class TPrintService;
class TFormPreView;

// The paper's drawing surface: the margin lines, the drawing inside them and, while a line is
// dragged, the drag line over it.
class TPreviewPaintBox : public QWidget {
    Q_OBJECT
public:
    explicit TPreviewPaintBox(TFormPreView& form, QWidget* parent);

    // True while a margin line is being dragged; the side and position of the drag line.
    bool Dragging() const { return dragging_; }
    std::optional<MarginSide> LineUnderPointer() const { return onLine_; }
    QPoint DragPosition() const { return dragPos_; }
    TMarginLines Lines() const;

    // Ends a drag without taking a new margin (the page is laid out anew while dragging).
    void CancelDrag();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // Where a dragged line may go: its limits and the part of the paper the user can see.
    QPoint Confined(QPoint pos) const;

    TFormPreView& form_;
    bool dragging_ = false;
    std::optional<MarginSide> onLine_;
    QPoint dragPos_;
};

class TFormPreView : public QDialog {
    Q_OBJECT
public:
    explicit TFormPreView(TPrintService& service, QWidget* parent = nullptr);

    // Shows the page of the drawing procedure modally; the orientation chosen stays in force.
    void Execute(const DrawProc& draw);
    // Takes the procedure and lays the page out, without showing (Execute does both).
    void Prepare(const DrawProc& draw);

    // Places the paper for the window's size, orientation and zoom.
    void LayoutPage();

    bool WholePage() const { return wholePage_; }
    void SetWholePage(bool whole);
    void SetOrientation(PageOrientation orientation);
    void EditMargins();
    void PrintPage();

    TPrintService& Service() { return service_; }
    const DrawProc& DrawMethod() const { return draw_; }
    // The paper size in inches in the orientation shown.
    TPageInches Page() const;

    void ApplyTexts();
    void SetInterfaceFont(const TFontRec& rec);

    QToolButton* sbPrint;
    QToolButton* sbLandscape;
    QToolButton* sbPortret;
    QToolButton* sbZoomOut;
    QToolButton* sbZoomIn;
    QToolButton* sbSetGap;
    QScrollArea* ScrollBox;
    QLabel* Low;
    QFrame* Border;
    QFrame* Paper;
    TPreviewPaintBox* PaintBox;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void done(int result) override;

private:
    // Puts the buttons in line with the orientation and zoom in force.
    void SyncButtons();

    TPrintService& service_;
    QWidget* content_;
    QButtonGroup* orientationGroup_;
    QButtonGroup* zoomGroup_;
    DrawProc draw_;
    bool wholePage_ = true;
};

} // namespace marv
