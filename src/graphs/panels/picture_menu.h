#pragma once
// The picture items of a popup menu, shared by the graph panels and the other windows that
// export a recorded picture: "Save image" in four formats and "Copy image" in two, each with its
// status-line hint, and the command behind each item.
#include "graphs/picture/my_metafile.h"

#include <QStringList>
#include <functional>

class QObject;

class QAction;
class QMenu;

namespace marv {

struct TPanelServices;

enum class TPictureCommand { SaveWmf, SaveBmp, SaveSvg, SavePng, CopyWmf, CopyBmp };

struct TPictureMenuItems {
    QMenu* Save = nullptr;
    QMenu* Copy = nullptr;
    QAction* SaveWmf = nullptr;
    QAction* SaveBmp = nullptr;
    QAction* SaveSvg = nullptr;
    QAction* SavePng = nullptr;
    QAction* CopyWmf = nullptr;
    QAction* CopyBmp = nullptr;
};

// Adds the two submenus to menu.
TPictureMenuItems AddPictureMenuItems(QMenu* menu);

// Calls run with the command of whichever picture item is triggered (while context lives).
void ConnectPictureCommands(const TPictureMenuItems& items, QObject* context,
                            std::function<void(TPictureCommand)> run);

// An item of a menu with its caption and status-line hint (texts of the table).
QAction* AddHintedItem(QMenu* menu, int caption, int hint);

// Runs the command on the picture: the file dialog and the report line of the services (copying
// needs no dialog). A failure is shown in the message box; nothing happens without a report.
void RunPictureCommand(TPictureCommand command, const TPicture& picture, const QStringList& legends,
                       const TPanelServices& services);

} // namespace marv
