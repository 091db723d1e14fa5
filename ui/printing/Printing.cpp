#include "ui/printing/Printing.h"

#include <QCoreApplication>
#include <QDir>
#include <QPluginLoader>

namespace zuduze {

ReportPrinter* loadReportPrinter(QString* message) {
    // The folder's place beside the program's, as installed and as built alike. Qt keeps a
    // plugin loaded once, and its one instance, for the run.
    const QDir folder(QDir(QCoreApplication::applicationDirPath())
                          .absoluteFilePath(QStringLiteral(ZUDUZE_PRIVATE_LIBRARY_DIR)));
    QPluginLoader plugin(folder.filePath(QStringLiteral(ZUDUZE_PRINTING_PLUGIN)));
    if (auto* printer = qobject_cast<ReportPrinter*>(plugin.instance()))
        return printer;
    *message =
        QCoreApplication::translate("zuduze::Printing", "Printing is not available.\r\n\r\n") +
        plugin.errorString();
    return nullptr;
}

} // namespace zuduze
