#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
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
    void lockLeftBehind_data();
    void lockLeftBehind();
    void startsAtOnceOverALockLeftBehind();

private:
    QProcess& startCopy(const QString& runtimeFolder, const QString& program = {});
    static QString answerOf(QProcess& copy);
    static void endCopy(QProcess& copy);
    QString lockFilePath() const { return QDir(runtime->path()).filePath("singlecopy_probe.lock"); }
    bool leaveLock(const QByteArray& content, qint64 ageSeconds) const;

    QString probe;
    std::unique_ptr<QTemporaryDir> runtime;      // this user's runtime folder
    std::unique_ptr<QTemporaryDir> otherRuntime; // another user's
    std::vector<std::unique_ptr<QProcess>> copies;
};

void TestSingleCopy::init() {
    probe = QDir(QCoreApplication::applicationDirPath()).filePath(ZUDUZE_PROBE);
    QVERIFY2(QFile::exists(probe), qPrintable(probe));
    runtime = std::make_unique<QTemporaryDir>();
    otherRuntime = std::make_unique<QTemporaryDir>();
    QVERIFY(runtime->isValid() && otherRuntime->isValid());
}

void TestSingleCopy::cleanup() {
    for (auto& copy : copies) {
        if (copy->state() != QProcess::NotRunning)
            endCopy(*copy);
    }
    copies.clear();
    runtime.reset();
    otherRuntime.reset();
}

QProcess& TestSingleCopy::startCopy(const QString& runtimeFolder, const QString& program) {
    auto copy = std::make_unique<QProcess>();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The user's runtime folder, and on Windows the user's local application-data folder.
    environment.insert("XDG_RUNTIME_DIR", runtimeFolder);
    environment.insert("LOCALAPPDATA", QDir::toNativeSeparators(runtimeFolder));
    copy->setProcessEnvironment(environment);
    copy->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    copy->start(program.isEmpty() ? probe : program, {});
    copies.push_back(std::move(copy));
    return *copies.back();
}

QString TestSingleCopy::answerOf(QProcess& copy) {
    const QDeadlineTimer deadline(30000);
    while (!copy.canReadLine() && !deadline.hasExpired() && copy.state() != QProcess::NotRunning) {
        copy.waitForReadyRead(static_cast<int>(deadline.remainingTime()));
    }
    return QString::fromLatin1(copy.readLine()).trimmed();
}

void TestSingleCopy::endCopy(QProcess& copy) {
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

    QProcess& one = startCopy(first == "other user" ? otherRuntime->path() : runtime->path());
    QCOMPARE(answerOf(one), QString("alone"));
    if (first == "ended") {
        endCopy(one);
        QCOMPARE(one.exitStatus(), QProcess::NormalExit);
        QVERIFY(!QFile::exists(lockFilePath()));
    } else if (first == "killed") {
        one.kill();
        QVERIFY(one.waitForFinished(30000));
        QCOMPARE(one.exitStatus(), QProcess::CrashExit);
        QVERIFY(QFile::exists(lockFilePath())); // left behind, naming a process that is gone
    }

    QElapsedTimer answering;
    answering.start();
    QProcess& two = startCopy(runtime->path());
    QCOMPARE(answerOf(two), answer);

    if (first == "running") {
        // Told at once: a live copy's lock is not one to wait for, as one being written is
        // (for up to five seconds).
        QVERIFY2(answering.elapsed() < 5000, qPrintable(QString::number(answering.elapsed())));
        QCOMPARE(one.state(), QProcess::Running); // untouched by the refused copy
        endCopy(two);
        QCOMPARE(two.exitCode(), 0);
        endCopy(one);
        // The lock goes with the copy that held it.
        QProcess& three = startCopy(runtime->path());
        QCOMPARE(answerOf(three), QString("alone"));
    }
}

// Where no lock can be made at all, the program starts, every copy of it. Here the lock file's
// name, taken from the program's, is longer than the file system allows; Windows starts no
// program from a path that long, and there a file stands where the lock's folder should be.
void TestSingleCopy::lockThatCannotBeMadeDoesNotBlock() {
#ifdef Q_OS_WIN
    const QString folder = QDir(runtime->path()).filePath("not a folder");
    QFile inTheWay(folder);
    QVERIFY(inTheWay.open(QIODevice::WriteOnly));
    inTheWay.close();
    const QString program = probe;
    const QStringList left{"not a folder"};
#else
    const QString folder = runtime->path();
    QTemporaryDir programFolder;
    const QString program = programFolder.filePath(QString(251, QLatin1Char('z')));
    QVERIFY(QFile::copy(probe, program));
    const QStringList left;
#endif

    QProcess& one = startCopy(folder, program);
    QCOMPARE(answerOf(one), QString("alone"));
    QProcess& two = startCopy(folder, program);
    QCOMPARE(answerOf(two), QString("alone"));
    QCOMPARE(QDir(runtime->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), left);
}

bool TestSingleCopy::leaveLock(const QByteArray& content, qint64 ageSeconds) const {
    QFile lock(lockFilePath());
    return lock.open(QIODevice::WriteOnly) && lock.write(content) == content.size() &&
           lock.setFileTime(QDateTime::currentDateTime().addSecs(-ageSeconds),
                            QFileDevice::FileModificationTime);
}

// A lock file that no live copy of this program on this machine holds is taken over, and the
// copy that took it over is then the one that refuses the next.
void TestSingleCopy::lockLeftBehind_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("ageSeconds");

    const QByteArray pid = QByteArray::number(QCoreApplication::applicationPid());
    // The machine's name as a lock names it (on Windows not the host name).
    QByteArray host;
    {
        QTemporaryDir folder;
        QLockFile probeLock(folder.filePath("probe.lock"));
        qint64 lockPid = 0;
        QString lockHost;
        QString lockProgram;
        if (probeLock.tryLock(0) && probeLock.getLockInfo(&lockPid, &lockHost, &lockProgram))
            host = lockHost.toUtf8();
        QVERIFY(!host.isEmpty());
    }
    QTest::newRow("empty") << QByteArray() << 60;
    QTest::newRow("empty, just written") << QByteArray() << 0;
    QTest::newRow("garbage") << QByteArray("\xff\x00 not a lock\n", 15) << 60;
    QTest::newRow("another machine")
        << QByteArray(pid + "\nsinglecopy_probe\nelsewhere.example\n") << 60;
    // This test's own process: alive, but not a copy of the program.
    QTest::newRow("another program")
        << QByteArray(pid + "\nsinglecopy_probe\n" + host + "\n") << 60;
    QTest::newRow("process gone") << QByteArray("999999999\nsinglecopy_probe\n" + host + "\n")
                                  << 60;
}

void TestSingleCopy::lockLeftBehind() {
    QFETCH(QByteArray, content);
    QFETCH(int, ageSeconds);
    QVERIFY(leaveLock(content, ageSeconds));

    QProcess& one = startCopy(runtime->path());
    QCOMPARE(answerOf(one), QString("alone"));
    QProcess& two = startCopy(runtime->path());
    QCOMPARE(answerOf(two), QString("running"));
    endCopy(two);
    endCopy(one);
    QVERIFY(QDir(runtime->path()).isEmpty());
}

// Many copies starting at once over a lock left behind: exactly one takes it over.
void TestSingleCopy::startsAtOnceOverALockLeftBehind() {
    QVERIFY(leaveLock("garbage", 60));
    std::vector<QProcess*> started;
    for (int i = 0; i < 8; ++i)
        started.push_back(&startCopy(runtime->path()));
    QStringList answers;
    for (QProcess* copy : started)
        answers << answerOf(*copy);
    QCOMPARE(answers.count("alone"), 1);
    QCOMPARE(answers.count("running"), 7);
}

QTEST_GUILESS_MAIN(TestSingleCopy)
#include "tst_singlecopy.moc"
