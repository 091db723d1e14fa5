#include "ui/services/QtWindowServices.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <atomic>
#include <memory>
#include <thread>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

using zuduze::QtWindowServices;

// The real settings store, in a configuration folder of the test's own, emptied after each case
// (QSettings finds the folder once per process). What stands where the settings file would be
// decides whether the program may use it: a regular file, or nothing yet.
class TestSettingsStore : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();

    void regularFile_data();
    void regularFile();
    void notARegularFile_data();
    void notARegularFile();

private:
    QString settingsFilePath() const;

    std::unique_ptr<QTemporaryDir> config;
};

void TestSettingsStore::initTestCase() {
    config = std::make_unique<QTemporaryDir>();
    QVERIFY(config->isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config->path()));
}

void TestSettingsStore::cleanup() {
    QVERIFY(QDir(config->path()).removeRecursively());
    QVERIFY(QDir().mkpath(config->path()));
}

QString TestSettingsStore::settingsFilePath() const {
    const QString name = QtWindowServices().programName();
    return config->filePath(name + "/" + name + ".conf");
}

void TestSettingsStore::regularFile_data() {
    QTest::addColumn<QString>("before"); // what is there at first
    QTest::newRow("nothing yet") << "";
    QTest::newRow("a file") << "file";
    QTest::newRow("a link to a file") << "link";
}

void TestSettingsStore::regularFile() {
    QFETCH(QString, before);
    const QString file = settingsFilePath();
    const QString target = config->filePath("elsewhere.conf");
    if (!before.isEmpty()) {
        QVERIFY(QDir().mkpath(QFileInfo(file).path()));
        QFile written(before == "link" ? target : file);
        QVERIFY(written.open(QIODevice::WriteOnly));
        // A comment naming the row makes the file's size differ from the one the last row left:
        // QSettings keeps a file it has read until its size or time stamp changes, and two rows
        // can run within the same time stamp.
        written.write("; " + QByteArray(QTest::currentDataTag()) +
                      "\n[Settings]\nDuration=2026-01-02\n");
    }
    if (before == "link")
        QVERIFY(QFile::link(target, file));

    QtWindowServices services;
    QCOMPARE(services.setting("Settings", "Duration"), before.isEmpty() ? "" : "2026-01-02");
    QVERIFY(services.saveSetting("Settings", "Duration", "2026-12-13"));
    QCOMPARE(QtWindowServices().setting("Settings", "Duration"), QString("2026-12-13"));
    QVERIFY(QFileInfo(before == "link" ? target : file).isFile());
}

// Neither read nor written, and left as they are: the program goes on as if it had no settings.
void TestSettingsStore::notARegularFile_data() {
    QTest::addColumn<QString>("what");
    QTest::newRow("a FIFO") << "fifo";
    QTest::newRow("a link to a FIFO") << "link to fifo";
    QTest::newRow("a link to a device node") << "link to device";
    QTest::newRow("a folder") << "folder";
    QTest::newRow("a link to nothing") << "dangling link";
}

void TestSettingsStore::notARegularFile() {
    QFETCH(QString, what);
    const QString file = settingsFilePath();
    QVERIFY(QDir().mkpath(QFileInfo(file).path()));
    const QString node =
        what.startsWith("link") || what == "dangling link" ? config->filePath("node") : file;
    const QByteArray nodeName = QFile::encodeName(node);
    if (what.endsWith("fifo")) {
        QCOMPARE(mkfifo(nodeName.constData(), 0600), 0);
    } else if (what.endsWith("device")) {
        // A node of its own, never a real one, in case it were replaced after all.
        if (mknod(nodeName.constData(), S_IFCHR | 0600, makedev(1, 3)) != 0)
            QSKIP("making a device node needs root; the FIFO rows stand for it");
    } else if (what == "folder") {
        QVERIFY(QDir().mkdir(node));
    }
    if (node != file)
        QVERIFY(QFile::link(node, file));
    struct stat before {};
    QCOMPARE(lstat(nodeName.constData(), &before) == 0, what != "dangling link");

    // A FIFO opened for reading waits for a writer for ever: on a thread of its own, so that the
    // test fails rather than hangs.
    struct Answers {
        std::atomic<bool> done = false;
        QString read;
        bool written = true;
    };
    auto answers = std::make_shared<Answers>();
    std::thread([answers] {
        QtWindowServices services;
        answers->read = services.setting("Settings", "Duration");
        answers->written = services.saveSetting("Settings", "Duration", "2026-12-13");
        answers->done = true;
    }).detach();
    QTRY_VERIFY_WITH_TIMEOUT(answers->done, 10000);

    QCOMPARE(answers->read, QString());
    QVERIFY(!answers->written);
    struct stat after {};
    QCOMPARE(lstat(nodeName.constData(), &after) == 0, what != "dangling link");
    QCOMPARE(after.st_mode, before.st_mode);
    QCOMPARE(after.st_ino, before.st_ino);
    QVERIFY(QFileInfo(file).isSymLink() == (node != file));
}

QTEST_GUILESS_MAIN(TestSettingsStore)
#include "tst_settingsstore.moc"
