#include "ui/printing/Printing.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPluginLoader>

namespace zuduze {

ReportPrinter* loadReportPrinter(QString* message) {
    // The folder's place beside the program's, as installed and as built alike. Qt keeps a
    // plugin loaded once, and its one instance, for the run.
    const QDir folder(
        QDir::cleanPath(QDir(QCoreApplication::applicationDirPath())
                            .absoluteFilePath(QStringLiteral(ZUDUZE_PRIVATE_LIBRARY_DIR))));
    const QString path = folder.filePath(QStringLiteral(ZUDUZE_PRINTING_PLUGIN));
    QPluginLoader plugin(path);
    if (auto* printer = qobject_cast<ReportPrinter*>(plugin.instance()))
        return printer;
    // Qt names the file only when it is there and does not load.
    QString reason = plugin.errorString();
    if (!QFileInfo::exists(path))
        reason = QDir::toNativeSeparators(path) + QStringLiteral(": ") + reason;
    *message =
        QCoreApplication::translate("zuduze::Printing", "Printing is not available.\r\n\r\n") +
        reason;
    return nullptr;
}

} // namespace zuduze
