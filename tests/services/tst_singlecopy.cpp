#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <vector>

// Real copies, each its own process: the probe asks the real window services, exactly as the
// program does at start, and prints "running" (another copy holds the lock) or "alone". Every
// test runs in runtime folders of its own, so nothing here meets a real copy of the program.
class TestSingleCopy : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void nextCopy_data();
    void nextCopy();
    void lockThatCannotBeMadeDoesNotBlock();

private:
    QProcess& Start(const QString& runtimeFolder, const QString& program = {});
    static QString Answer(QProcess& copy);
    static void End(QProcess& copy);
    QString LockFile() const { return QDir(runtime->path()).filePath("singlecopy_probe.lock"); }

    QString probe;
    std::unique_ptr<QTemporaryDir> runtime;      // this user's runtime folder
    std::unique_ptr<QTemporaryDir> otherRuntime; // another user's
    std::vector<std::unique_ptr<QProcess>> copies;
};

void TestSingleCopy::init() {
    probe = QDir(QCoreApplication::applicationDirPath()).filePath("singlecopy_probe");
    QVERIFY2(QFile::exists(probe), qPrintable(probe));
    runtime = std::make_unique<QTemporaryDir>();
    otherRuntime = std::make_unique<QTemporaryDir>();
    QVERIFY(runtime->isValid() && otherRuntime->isValid());
}

void TestSingleCopy::cleanup() {
    for (auto& copy : copies) {
        if (copy->state() != QProcess::NotRunning)
            End(*copy);
    }
    copies.clear();
    runtime.reset();
    otherRuntime.reset();
}

QProcess& TestSingleCopy::Start(const QString& runtimeFolder, const QString& program) {
    auto copy = std::make_unique<QProcess>();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_RUNTIME_DIR", runtimeFolder);
    copy->setProcessEnvironment(environment);
    copy->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    copy->start(program.isEmpty() ? probe : program, {});
    copies.push_back(std::move(copy));
    return *copies.back();
}

QString TestSingleCopy::Answer(QProcess& copy) {
    const QDeadlineTimer deadline(30000);
    while (!copy.canReadLine() && !deadline.hasExpired() && copy.state() != QProcess::NotRunning) {
        copy.waitForReadyRead(static_cast<int>(deadline.remainingTime()));
    }
    return QString::fromLatin1(copy.readLine()).trimmed();
}

void TestSingleCopy::End(QProcess& copy) {
    copy.closeWriteChannel();
    copy.waitForFinished(30000);
}

// A copy already running for the same user refuses the next one and is left running; a copy
// that ended, or was killed and left its lock behind, refuses nothing; another user's copy
// (another runtime folder) is not this user's concern.
void TestSingleCopy::nextCopy_data() {
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("answer");
    QTest::newRow("first still running") << "running"
                                         << "running";
    QTest::newRow("first ended") << "ended"
                                 << "alone";
    QTest::newRow("first killed") << "killed"
                                  << "alone";
    QTest::newRow("another user's copy running") << "other user"
                                                 << "alone";
}

void TestSingleCopy::nextCopy() {
    QFETCH(QString, first);
    QFETCH(QString, answer);

    QProcess& one = Start(first == "other user" ? otherRuntime->path() : runtime->path());
    QCOMPARE(Answer(one), QString("alone"));
    if (first == "ended") {
        End(one);
        QCOMPARE(one.exitStatus(), QProcess::NormalExit);
        QVERIFY(!QFile::exists(LockFile()));
    } else if (first == "killed") {
        one.kill();
        QVERIFY(one.waitForFinished(30000));
        QCOMPARE(one.exitStatus(), QProcess::CrashExit);
        QVERIFY(QFile::exists(LockFile())); // left behind, naming a process that is gone
    }

    QProcess& two = Start(runtime->path());
    QCOMPARE(Answer(two), answer);

    if (first == "running") {
        QCOMPARE(one.state(), QProcess::Running); // untouched by the refused copy
        End(two);
        QCOMPARE(two.exitCode(), 0);
        End(one);
        // The lock goes with the copy that held it.
        QProcess& three = Start(runtime->path());
        QCOMPARE(Answer(three), QString("alone"));
    }
}

// Where no lock can be made at all, the program starts, every copy of it: here the lock file's
// name, taken from the program's, is longer than the file system allows.
void TestSingleCopy::lockThatCannotBeMadeDoesNotBlock() {
    QTemporaryDir folder;
    const QString longName = folder.filePath(QString(251, QLatin1Char('z')));
    QVERIFY(QFile::copy(probe, longName));

    QProcess& one = Start(runtime->path(), longName);
    QCOMPARE(Answer(one), QString("alone"));
    QProcess& two = Start(runtime->path(), longName);
    QCOMPARE(Answer(two), QString("alone"));
    QVERIFY(QDir(runtime->path()).isEmpty());
}

QTEST_GUILESS_MAIN(TestSingleCopy)
#include "tst_singlecopy.moc"
