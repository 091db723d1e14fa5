// The real message boxes of the window services, as a person sees them: wide enough for the
// whole title, and above every window when no window of the program owns them.
#include "ui/services/QtWindowServices.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>

using namespace zuduze;

class TestMessageBox : public QObject {
    Q_OBJECT
private slots:
    void shown_data();
    void shown();
};

void TestMessageBox::shown_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("title"); // empty: the program's title
    QTest::addColumn<bool>("owned");

    QTest::newRow("second copy, no owner") << "Application is already running"
                                           << "" << false;
    QTest::newRow("short text, owned") << "Please Enter First Name !"
                                       << "" << true;
    QTest::newRow("short text, long title, owned")
        << "Done"
        << "Orvath Zuduze Ridavaviz - a title longer than the text" << true;
}

void TestMessageBox::shown() {
    QFETCH(QString, text);
    QFETCH(QString, title);
    QFETCH(bool, owned);
    QWidget owner;
    if (owned) {
        owner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&owner));
    }

    QString seenTitle;
    int width = 0;
    bool onTop = false;
    QTimer::singleShot(0, this, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        seenTitle = box->windowTitle();
        width = box->width();
        onTop = box->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
        box->button(QMessageBox::Ok)->click();
    });
    QtWindowServices services;
    services.showMessage(owned ? &owner : nullptr, text, MessageIcon::Information,
                         MessageButtons::Ok, title);

    QCOMPARE(seenTitle, title.isEmpty() ? QString("Orvath Zuduze Ridavaviz") : title);
    // A title bar holds the title in a bold face, the window's icon and up to three buttons.
    QFont bold = QApplication::font();
    bold.setBold(true);
    const int needed = QFontMetrics(bold).horizontalAdvance(seenTitle) + 100;
    QVERIFY2(width >= needed, qPrintable(QString("%1 < %2").arg(width).arg(needed)));
    // A box of no window would open beneath an always-on-top exit screen.
    QCOMPARE(onTop, !owned);
}

QTEST_MAIN(TestMessageBox)
#include "tst_messagebox.moc"
