// The least a Qt Widgets program does to show a window: one empty QMainWindow, shown the way the
// program shows its main window. bench/run measures it beside the program.
//
// With --text the window also holds one line of text, the least a window that shows any text
// costs: bench/run reports it as a reference between the two.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    // The size of the program's main window with its menu bar, so that both paint the same area.
    window.resize(414, 269);
    window.setWindowTitle(QStringLiteral("Baseline"));
    if (QApplication::arguments().contains(QStringLiteral("--text")))
        window.setCentralWidget(new QLabel(QStringLiteral("Orvath Zuduze Ridavaviz")));
    window.show();
    return QApplication::exec();
}
