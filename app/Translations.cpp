#include "app/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace zuduze {

void installTranslations(const QStringList& languages) {
    for (const QString& name : languages) {
        const QLocale language(name);
        if (language.language() == QLocale::English || language.language() == QLocale::C)
            return;
        auto* own = new QTranslator(QCoreApplication::instance());
        // Found by the language alone, whatever the country (":/i18n/zuduze-ridavaviz_de.qm").
        if (!own->load(QStringLiteral(":/i18n/zuduze-ridavaviz_") +
                       QLocale::languageToCode(language.language()))) {
            delete own;
            continue;
        }
        QCoreApplication::installTranslator(own);
        // Qt's catalogue may be missing (its package not installed); its dialogs then stay in
        // English.
        auto* qt = new QTranslator(QCoreApplication::instance());
        if (qt->load(language, QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(qt);
        else
            delete qt;
        return;
    }
}

} // namespace zuduze
