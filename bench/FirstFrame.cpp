// Ends a start-up benchmark run at the first frame of its main window, the first QMainWindow to
// be painted, and prints when that was on the monotonic clock ("first-frame <ns>"), for
// bench/run to set against the moment it launched the process. Linked into the benchmark builds
// of the program and of the baseline alike; it hooks in when QApplication is made, so the
// program's own main() runs unchanged.
#include <QCoreApplication>
#include <QEvent>
#include <QMainWindow>
#include <QTimer>

#include <chrono>
#include <cstdio>

namespace {

class FirstFrame final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Paint events go to each widget of a frame; a window whose children cover it all may
        // get none itself.
        if (!seen_ && event->type() == QEvent::Paint && watched->isWidgetType() &&
            qobject_cast<QMainWindow*>(static_cast<QWidget*>(watched)->window())) {
            seen_ = true;
            // A zero timer runs once the whole frame, every widget and the flush, is done.
            QTimer::singleShot(0, this, [] {
                const auto now = std::chrono::steady_clock::now().time_since_epoch();
                std::printf("first-frame %lld\n",
                            static_cast<long long>(
                                std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
                std::fflush(stdout);
                // Not quit(): that closes the windows first, and the program's main window
                // answers its close with the exit screen.
                QCoreApplication::exit(0);
            });
        }
        return false;
    }

private:
    bool seen_ = false;
};

void InstallFirstFrame() {
    qApp->installEventFilter(new FirstFrame(qApp));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallFirstFrame)
