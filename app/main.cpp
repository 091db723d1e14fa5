#include "app/Application.h"
#include "app/Translations.h"
#include "ui/AppInfo.h"
#include "ui/services/QtWindowServices.h"
#include "ui/widgets/Look.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QStringList>
#include <cstdio>

namespace {

// Options Qt's application object takes from the command line itself; the parser lets them
// through to it, unlisted in --help.
void acceptQtOptions(QCommandLineParser& parser) {
    for (const char* name :
         {"platform", "platformpluginpath", "platformtheme", "plugin", "qmljsdebugger",
          "qwindowgeometry", "qwindowicon", "qwindowtitle", "session", "display", "geometry",
          "name", "title", "style", "stylesheet"}) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char* name : {"reverse", "widgetcount", "nograb", "dograb", "sync"}) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

// Where a desktop offers an X server, a Wayland desktop's XWayland included, the program takes
// it: through X11 a window opens where the program centres it, the exit screen can ask to stay
// above other windows and a window can ask to be active, all of which Wayland leaves to the
// compositor alone. Without an X server, Wayland. Whoever chose a platform (-platform,
// QT_QPA_PLATFORM) keeps it; the choice is taken back once made, so that programs started from
// here (the browser) make their own.
bool preferX11() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", "xcb;wayland");
        return true;
    }
#endif
    return false;
}

} // namespace

int main(int argc, char* argv[]) {
    // Read before the application object exists, which needs a display: --help and --version
    // answer without one, and before the single-copy guard or the settings are touched.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const QString program = arguments.isEmpty()
                                ? QStringLiteral("zuduze-ridavaviz")
                                : QFileInfo(arguments.constFirst()).completeBaseName();
    QCoreApplication::setApplicationName(program);
    QCoreApplication::setApplicationVersion(zuduze::kVersion);

    QCommandLineParser parser;
    parser.setApplicationDescription(zuduze::kAppTitle +
                                     QStringLiteral(": find your tree sign from your birthday."));
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    acceptQtOptions(parser);
    if (!parser.parse(arguments)) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(program),
                     qPrintable(parser.errorText().simplified()));
        return 2;
    }
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all")) || parser.isSet(version)) {
        // Prints and ends with status 0; the core object names the program in the usage line.
        QCoreApplication core(argc, argv);
        parser.process(core);
    }

    const bool choseX11 = preferX11();
    QApplication app(argc, argv);
    if (choseX11)
        qunsetenv("QT_QPA_PLATFORM");
    zuduze::installTranslations();
    // Ties the windows to the installed menu entry, so that the desktop shows its name and icon.
    QGuiApplication::setDesktopFileName(zuduze::kApplicationId);
    QApplication::setWindowIcon(zuduze::programIcon());
    zuduze::QtWindowServices services;
    zuduze::Application application(services);
    if (!application.start())
        return 0;
    return QApplication::exec();
}
