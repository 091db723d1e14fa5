#include "app/Application.h"
#include "ui/AppInfo.h"
#include "ui/services/QtWindowServices.h"
#include "ui/widgets/Look.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // Ties the windows to the installed menu entry, so that the desktop shows its name and icon.
    QGuiApplication::setDesktopFileName(zuduze::kApplicationId);
    QApplication::setWindowIcon(zuduze::programIcon());
    zuduze::QtWindowServices services;
    zuduze::Application application(services);
    if (!application.start())
        return 0;
    return QApplication::exec();
}
