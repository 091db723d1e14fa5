// Reference (c) for the start-up benchmark: the program's main window built the most direct
// way Qt offers. Its own form (ui/windows/MainWindow.ui, compiled by uic from a copy without
// style sheets), the same title, texts and list entries, shown; no window services, no icon,
// no label fitting. bench/run measures it beside the program and the smaller references of
// baseline.cpp.
#include "ui/AppInfo.h"
#include "ui/site/PromoTexts.h"
#include "ui/site/WebLinks.h"
#include "ui_MainWindow.h"

#include <QApplication>
#include <QMainWindow>
#include <QUrl>

// The one link helper the texts need, without the services behind the rest of WebLinks.
QString zuduze::makerHost() {
    return QUrl(kMakerEndpoint).host();
}

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    Ui::MainWindow form;
    form.setupUi(&window);
    window.setWindowTitle(zuduze::kWindowCaption);
    form.centralwidget->setFixedSize(414, 250);
    form.forumBanner->setText(zuduze::promo::forumBanner());
    form.coBrandOffer->setText(zuduze::promo::coBrandOffer());
    form.fullBrandOffer->setText(zuduze::promo::fullBrandOffer());
    for (int day = 1; day <= 31; ++day)
        form.dayList->addItem(QString::number(day));
    for (const char* month : {"January", "February", "March", "April", "May", "June", "July",
                              "August", "September", "October", "November", "December"})
        form.monthList->addItem(QLatin1String(month));
    for (int year = 1900; year <= 2099; ++year)
        form.yearList->addItem(QString::number(year));
    form.firstNameEdit->setFocus();
    window.show();
    return QApplication::exec();
}
