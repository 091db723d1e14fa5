#include "ui/printing/Printing.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace zuduze {

Printing* loadPrinting(QString* message) {
    static Printing* loaded = nullptr;
    if (loaded)
        return loaded;
    // The folder's place beside the program's, as installed and as built alike.
    const QString folder = QDir(QCoreApplication::applicationDirPath())
                               .absoluteFilePath(QStringLiteral(ZUDUZE_PRIVATE_LIBRARY_DIR));
    QLibrary module(QDir(folder).filePath(QStringLiteral(ZUDUZE_PRINTING_MODULE)));
    using Entry = Printing* (*)();
    const auto entry = reinterpret_cast<Entry>(module.resolve(kPrintingEntry));
    if (!entry) {
        *message =
            QCoreApplication::translate("zuduze::Printing", "Printing is not available.\r\n\r\n") +
            module.errorString();
        return nullptr;
    }
    // Never unloaded: the module stays for the run.
    loaded = entry();
    return loaded;
}

} // namespace zuduze
