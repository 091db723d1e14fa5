#include "app/Application.h"
#include "app/Translations.h"
#include "ui/AppInfo.h"
#include "ui/services/QtWindowServices.h"
#include "ui/widgets/ProgramIcon.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QStringList>
#include <cstdio>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

// Where the command line's answers reach the person who gave it: the terminal, or whatever the
// output was handed to; or on Windows, where a program started from Explorer or a shortcut has
// no output at all, a message box.
void tell(const QString& text, bool isError) {
#ifdef Q_OS_WIN
    const HANDLE output = GetStdHandle(isError ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE);
    if (!output || output == INVALID_HANDLE_VALUE || GetFileType(output) == FILE_TYPE_UNKNOWN) {
        MessageBoxW(nullptr, reinterpret_cast<const wchar_t*>(text.trimmed().utf16()),
                    reinterpret_cast<const wchar_t*>(zuduze::kAppTitle.utf16()),
                    MB_OK | MB_SETFOREGROUND | (isError ? MB_ICONERROR : MB_ICONINFORMATION));
        return;
    }
#endif
    std::fputs(qPrintable(text), isError ? stderr : stdout);
    std::fflush(isError ? stderr : stdout);
}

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
        tell(program + QStringLiteral(": ") + parser.errorText().simplified() + QLatin1Char('\n'),
             true);
        return 2;
    }
    if (parser.isSet(version)) {
        tell(program + QLatin1Char(' ') + zuduze::kVersion + QLatin1Char('\n'), false);
        return 0;
    }
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        // The core object names the program in the usage line. With Qt's own options Qt answers
        // itself (in a message box too where there is no console) and ends with status 0.
        QCoreApplication core(argc, argv);
        if (parser.isSet(QStringLiteral("help-all")))
            parser.process(core);
        tell(parser.helpText(), false);
        return 0;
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
