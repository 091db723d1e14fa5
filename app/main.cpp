#include "app/Application.h"
#include "ui/services/QtWindowServices.h"
#include "ui/widgets/Look.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // Ties the windows to the installed menu entry, so that the desktop shows its name and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("example.orvath.ZuduzeRidavaviz"));
    QApplication::setWindowIcon(zuduze::ProgramIcon());
    zuduze::QtWindowServices services;
    zuduze::Application application(services);
    if (!application.StartApplication())
        return 0;
    return QApplication::exec();
}
