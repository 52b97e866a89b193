#pragma once
// The About box: program icon, name, version, description and the maker's contact lines.
#include "shell/core/font_rec.h"

#include <QDialog>

class QLabel;

namespace marv {

class TAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* parent = nullptr);

    // Title (text 182), product name (183), version (184) and description (186).
    void ApplyTexts();
    // The box and every label take the interface font; the product name is shown larger and
    // bold, the e-mail address underlined as a link.
    void SetInterfaceFont(const TFontRec& rec);

    // Opens a mail to the contact address through the desktop; on success the address turns
    // purple. Returns whether the desktop took the link.
    bool MailToContact();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void StyleLabels();

    QLabel* product_;
    QLabel* version_;
    QLabel* description_;
    QLabel* maker_;
    QLabel* email_;
    QLabel* fax_;
};

} // namespace marv
