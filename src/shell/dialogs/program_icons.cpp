#include "program_icons.h"

#include <QFile>

// Q_INIT_RESOURCE declares the registration function in the enclosing namespace, so it must be
// called from the global one.
static void RegisterMarvResources() {
    Q_INIT_RESOURCE(resources);
}

namespace marv {

void InitResources() {
    static const bool registered = (RegisterMarvResources(), true);
    (void)registered;
}

QIcon ProgramIcon() {
    InitResources();
    QIcon icon(QStringLiteral(":/icons/marvolenti.svg"));
    for (int size : {48, 128, 256})
        icon.addFile(QStringLiteral(":/icons/marvolenti-%1.png").arg(size), QSize(size, size));
    return icon;
}

QIcon ToolbarIcon(const QString& name) {
    InitResources();
    const QString path = QStringLiteral(":/icons/%1.svg").arg(name);
    if (name.isEmpty() || name == QLatin1String("marvolenti") || !QFile::exists(path)) return {};
    return QIcon(path);
}

} // namespace marv
