// In-process figures with Google Benchmark, on Qt's offscreen platform and the recording fake of
// the window services: one sign request from the button to the painted sign window, opening the
// report window (composition and first paint included), writing the report as Rich Text Format
// and looking up every day of the year. bench/run runs this and puts its figures in its table.
#include "app/Application.h"
#include "core/TreeCalendar.h"
#include "tests/support/Controls.h"
#include "tests/support/FakeServices.h"
#include "ui/report/RtfWriter.h"
#include "ui/windows/MainWindow.h"
#include "ui/windows/ReportWindow.h"
#include "ui/windows/SignWindow.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>

using namespace zuduze;
using Clock = std::chrono::steady_clock;

namespace {

// Counts the frames painted for the top-level windows of one class. Paint events go to each
// widget of a frame, and a window whose children cover it all may get none itself; a frame is
// over when control is back in the event loop.
class FrameCounter final : public QObject {
public:
    explicit FrameCounter(const char* windowClass) : windowClass_(windowClass) {
        qApp->installEventFilter(this);
    }
    ~FrameCounter() override { qApp->removeEventFilter(this); }
    int frames = 0;
    // When the last frame was over: read here rather than when the wait returns, since what the
    // program runs after a frame (from the same turn of the event loop) is not part of it.
    Clock::time_point lastFrameEnd;

    // Lets the event loop run until a frame after the `before`th is done.
    void WaitForFrameAfter(int before) {
        QElapsedTimer timer;
        timer.start();
        while (frames <= before) {
            if (timer.elapsed() > 5000)
                throw std::runtime_error(std::string(windowClass_) + " painted no frame in 5 s");
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!inFrame_ && event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window()->inherits(windowClass_)) {
            inFrame_ = true;
            QTimer::singleShot(0, this, [this] {
                lastFrameEnd = Clock::now();
                inFrame_ = false;
                ++frames;
            });
        }
        return false;
    }

private:
    const char* windowClass_;
    bool inFrame_ = false;
};

// The program over the fake services, started and painted, with a name typed in and
// 24 December 1990 picked.
struct Started {
    test::FakeServices services;
    FrameCounter mainFrames{"zuduze::MainWindow"};
    FrameCounter displayFrames{"zuduze::SignWindow"};
    Application application{services};

    Started() {
        application.start();
        const test::MainWindowControls ui(application.mainWindow());
        ui.firstNameEdit->setText(QStringLiteral("ANN"));
        ui.lastNameEdit->setText(QStringLiteral("LEE"));
        ui.dayList->setCurrentIndex(23);
        ui.monthList->setCurrentIndex(11);
        ui.yearList->setCurrentIndex(90);
        mainFrames.WaitForFrameAfter(0);
        // A person takes seconds to type a name and pick a date: the program has that time for
        // what it does once the window is up.
        QElapsedTimer typing;
        typing.start();
        while (typing.elapsed() < 300)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
};

double Seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

// The first request of a process: it also creates the sign window, and Qt does what it does once
// per process (fonts not drawn yet, reading the first picture). One iteration, so that it is the
// process's first; bench/run starts a process for each measurement.
void SignRequestFirst(benchmark::State& state) {
    for (auto _ : state) {
        Started run;
        const auto start = Clock::now();
        test::MainWindowControls(run.application.mainWindow()).signButton->click();
        run.displayFrames.WaitForFrameAfter(0);
        state.SetIterationTime(Seconds(run.displayFrames.lastFrameEnd - start));
    }
}

// Every later request: the sign window is there and only filled and shown again.
void SignRequest(benchmark::State& state) {
    Started run;
    const test::MainWindowControls main(run.application.mainWindow());
    main.signButton->click();
    run.displayFrames.WaitForFrameAfter(0);
    const test::SignWindowControls display(run.application.signWindow());
    for (auto _ : state) {
        display.backButton->click();
        run.mainFrames.WaitForFrameAfter(run.mainFrames.frames);
        const int before = run.displayFrames.frames;
        const auto start = Clock::now();
        main.signButton->click();
        run.displayFrames.WaitForFrameAfter(before);
        state.SetIterationTime(Seconds(run.displayFrames.lastFrameEnd - start));
    }
}

// Closes the report window once it has painted its first frame, from a zero timer, as the user
// would close it right after seeing it.
class CloseAfterFirstFrame final : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint || !watched->isWidgetType())
            return false;
        auto* dialog = qobject_cast<ReportWindow*>(static_cast<QWidget*>(watched)->window());
        if (dialog && closing_ != dialog) {
            closing_ = dialog;
            QTimer::singleShot(0, dialog, &QDialog::reject);
        }
        return false;
    }

private:
    QPointer<QDialog> closing_;
};

void OpenReport(benchmark::State& state) {
    Started run;
    test::MainWindowControls(run.application.mainWindow()).signButton->click();
    const test::SignWindowControls display(run.application.signWindow());
    CloseAfterFirstFrame closer;
    qApp->installEventFilter(&closer);
    for (auto _ : state) {
        const auto start = Clock::now();
        display.printButton->click(); // returns once the report is closed
        state.SetIterationTime(Seconds(Clock::now() - start));
    }
    qApp->removeEventFilter(&closer);
}

void WriteReportRtf(benchmark::State& state) {
    Started run;
    test::MainWindowControls(run.application.mainWindow()).signButton->click();
    ReportWindow report(run.application.signWindow().sign(), run.services,
                        &run.application.signWindow());
    const QTextDocument& document = *test::ReportWindowControls(report).reportView->document();
    std::size_t bytes = 0;
    for (auto _ : state) {
        const QByteArray rtf = rtfFromDocument(document);
        bytes = static_cast<std::size_t>(rtf.size());
        benchmark::DoNotOptimize(rtf.constData());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}

void LookUpEveryDay(benchmark::State& state) {
    for (auto _ : state) {
        int found = 0;
        for (int month = 0; month < 12; ++month) {
            for (int day = 0; day < 31; ++day) {
                const auto sign = signForDate(month, day);
                benchmark::DoNotOptimize(sign);
                found += sign.has_value();
            }
        }
        if (found != 366)
            state.SkipWithError("not every day of the year has a sign");
    }
}

} // namespace

BENCHMARK(SignRequestFirst)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(SignRequest)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(OpenReport)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(WriteReportRtf)->Unit(benchmark::kMicrosecond);
BENCHMARK(LookUpEveryDay)->Unit(benchmark::kMicrosecond);

int main(int argc, char* argv[]) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
