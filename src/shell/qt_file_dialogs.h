#pragma once
// The file dialogs of the platform behind the file dialog interface.
#include "shell/core/file_dialogs.h"

class QWidget;

namespace marv {

class QtFileDialogs : public IFileDialogs {
public:
    explicit QtFileDialogs(QWidget* parent = nullptr) : parent_(parent) {}
    void SetParent(QWidget* parent) { parent_ = parent; }
    std::optional<QString> OpenFile(const FileDialogRequest& request) override;
    std::optional<QString> SaveFile(const FileDialogRequest& request) override;

private:
    QWidget* parent_;
    QString lastFolder_;
};

} // namespace marv
