/*
 * Builds and serves the picture items of popup menus. AddPictureMenuItems adds a Save submenu with
 * four formats and a Copy submenu with two. ConnectPictureCommands maps each action to its
 * TPictureCommand through a caller's callback, and RunPictureCommand turns a command into one
 * TPictureExporter call, using the owner's dialogs and report line.
 */
#include "graphs/panels/picture_menu.h"

#include "graphs/panels/graph_panel.h"
#include "graphs/picture/picture_exporter.h"
#include "shell/core/text_numbers.h"
#include "shell/core/texts.h"
#include "shell/core/ui_services.h"

#include <QAction>
#include <QMenu>
#include <exception>

namespace marv {

QAction* AddHintedItem(QMenu* menu, int caption, int hint) {
    // Both texts come from the text table by number; the hint shows on the status line while the
    // item is highlighted.
    QAction* action = menu->addAction(LoadText(caption));
    action->setStatusTip(LoadText(hint));
    return action;
}

TPictureMenuItems AddPictureMenuItems(QMenu* menu) {
    TPictureMenuItems items;
    items.Save = menu->addMenu(LoadText(txt::PopupSaveImage));
    items.SaveWmf = AddHintedItem(items.Save, txt::PopupAsMetafile, txt::PopupSaveMetafileHint);
    items.SaveBmp = AddHintedItem(items.Save, txt::PopupAsBitmap, txt::PopupSaveBitmapHint);
    items.SaveSvg = AddHintedItem(items.Save, txt::PopupAsSvg, txt::HintSaveImageSvg);
    items.SavePng = AddHintedItem(items.Save, txt::PopupAsPng, txt::HintSaveImagePng);
    items.Copy = menu->addMenu(LoadText(txt::PopupCopyImage));
    items.CopyWmf = AddHintedItem(items.Copy, txt::PopupAsMetafile, txt::PopupCopyMetafileHint);
    items.CopyBmp = AddHintedItem(items.Copy, txt::PopupAsBitmap, txt::PopupCopyBitmapHint);
    return items;
}

void ConnectPictureCommands(const TPictureMenuItems& items, QObject* context,
                            std::function<void(TPictureCommand)> run) {
    // Each action is paired here with its command, so the menu items and the command enum meet in
    // one table; a new format needs a row here.
    const std::pair<QAction*, TPictureCommand> commands[] = {
        {items.SaveWmf, TPictureCommand::SaveWmf}, {items.SaveBmp, TPictureCommand::SaveBmp},
        {items.SaveSvg, TPictureCommand::SaveSvg}, {items.SavePng, TPictureCommand::SavePng},
        {items.CopyWmf, TPictureCommand::CopyWmf}, {items.CopyBmp, TPictureCommand::CopyBmp}};
    // The init-capture copies the bound command, since a structured binding cannot be captured by
    // name in every language mode; the connection is removed when context is destroyed.
    for (const auto& [action, command] : commands)
        QObject::connect(action, &QAction::triggered, context,
                         [run, command = command] { run(command); });
}

void RunPictureCommand(TPictureCommand command, const TPicture& picture, const QStringList& legends,
                       const TPanelServices& services) {
    if (!services.Report || picture.IsEmpty()) return;
    // Copying needs no dialog; an owner without one still copies.
    struct NoDialogs : IFileDialogs {
        std::optional<QString> OpenFile(const FileDialogRequest&) override { return {}; }
        std::optional<QString> SaveFile(const FileDialogRequest&) override { return {}; }
    } none;
    TPictureExporter exporter(
        services.Dialogs ? *services.Dialogs : static_cast<IFileDialogs&>(none), *services.Report);
    // Exporter failures thrown as std::exception end here and are shown in an error box instead of
    // escaping the menu's slot.
    try {
        switch (command) {
        case TPictureCommand::SaveWmf:
            exporter.SaveAs(TImageFormat::Wmf, picture, legends);
            break;
        case TPictureCommand::SaveBmp:
            exporter.SaveAs(TImageFormat::Bmp, picture, legends);
            break;
        case TPictureCommand::SaveSvg:
            exporter.SaveAs(TImageFormat::Svg, picture, legends);
            break;
        case TPictureCommand::SavePng:
            exporter.SaveAs(TImageFormat::Png, picture, legends);
            break;
        case TPictureCommand::CopyWmf:
            exporter.CopyAsMetafile(picture, legends);
            break;
        case TPictureCommand::CopyBmp:
            exporter.CopyAsBitmap(picture, legends);
            break;
        }
    } catch (const std::exception& e) {
        ShowError(QString::fromUtf8(e.what()));
    }
}

} // namespace marv
