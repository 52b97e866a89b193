#pragma once
// The four graph options dialogs as the result windows ask for them: created once, reused for
// the whole run, each shown modally on a copy of the caller's record.
#include "windows/model/window_services.h"

#include <memory>

class QWidget;

namespace marv {

class IFontChooser;
class TFontChooser;
class TFormOptSingleGr;
class TFormOptGrph1D;
class TFormOptGrph2D;
class TFormOptMultiGrph;
struct TFontRec;

class TGraphOptionsDialogs : public IGraphOptionsDialogs {
public:
    // With no chooser given, the font buttons open Qt's font dialog.
    explicit TGraphOptionsDialogs(IFontChooser* fonts = nullptr);
    ~TGraphOptionsDialogs() override;
    TGraphOptionsDialogs(const TGraphOptionsDialogs&) = delete;
    TGraphOptionsDialogs& operator=(const TGraphOptionsDialogs&) = delete;

    bool EditSingleGraph(TGraphOptions& options) override;
    bool EditGraph1D(TGraphOptions& options) override;
    bool EditGraph2D(TGraphOptions& options) override;
    bool EditMultiGraph(TMultiOptions& options, const QString& caption) override;

    // Makes the dialogs (and the font dialog) windows of parent; nullptr takes them back
    // before the parent is destroyed.
    void SetParent(QWidget* parent);
    void ApplyTexts();
    void SetInterfaceFont(const TFontRec& rec);

    TFormOptSingleGr& Single() { return *single_; }
    TFormOptGrph1D& Lines() { return *lines_; }
    TFormOptGrph2D& Phases() { return *phases_; }
    TFormOptMultiGrph& Multi() { return *multi_; }

private:
    std::unique_ptr<TFontChooser> ownFonts_;
    std::unique_ptr<TFormOptSingleGr> single_;
    std::unique_ptr<TFormOptGrph1D> lines_;
    std::unique_ptr<TFormOptGrph2D> phases_;
    std::unique_ptr<TFormOptMultiGrph> multi_;
};

} // namespace marv
