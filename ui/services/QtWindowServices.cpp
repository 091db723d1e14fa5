#include "ui/services/QtWindowServices.h"

#include "ui/AppInfo.h"
#include "ui/services/FixedSize.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QSysInfo>
#include <QThread>
#include <QUrl>
#include <QtGlobal>

#include <algorithm>

namespace zuduze {

namespace {

enum class LockHolder { Live, BeingWritten, None };

// The machine's name as QLockFile writes it into a lock: on Windows the computer name Windows
// gives each process (COMPUTERNAME, upper case, at most 15 letters), which is not the host name.
QString lockMachineName() {
#ifdef Q_OS_WIN
    return qEnvironmentVariable("COMPUTERNAME");
#else
    return QSysInfo::machineHostName();
#endif
}

// Who holds a lock file that QLockFile found taken. QLockFile takes over a lock whose process
// is gone, but keeps one it cannot read (empty, garbage) or that names another machine. The lock
// lives in the per-user runtime folder, never shared between machines, so neither can be held by
// a live copy; only a file that cannot be read yet may be one that a copy starting this moment
// is still writing, and it is given the time to be written.
LockHolder holderOf(const QLockFile& lock, const QString& path) {
    qint64 pid = 0;
    QString host;
    QString program;
    if (lock.getLockInfo(&pid, &host, &program))
        return host.isEmpty() || host == lockMachineName() ? LockHolder::Live : LockHolder::None;
    const QDateTime written = QFileInfo(path).lastModified();
    if (!written.isValid())
        return LockHolder::None;          // gone meanwhile
    constexpr qint64 kWritingTime = 2000; // ms; a copy writes its lock in far less
    return qAbs(written.msecsTo(QDateTime::currentDateTime())) < kWritingTime
               ? LockHolder::BeingWritten
               : LockHolder::None;
}

// The settings file where the settings are a file of their own (Linux and the other Unix
// systems but macOS), the one QSettings would choose; empty where they are not (the Windows
// registry, macOS preferences).
QString settingsFile(const QString& name) {
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QLatin1Char('/') + name + QLatin1Char('/') + name + QStringLiteral(".conf");
#else
    Q_UNUSED(name);
    return {};
#endif
}

// True when this copy now holds `lock`, false when a live copy does.
bool takeLock(QLockFile& lock, const QString& path) {
    const QDeadlineTimer deadline(5000);
    while (!deadline.hasExpired()) {
        if (lock.tryLock(0))
            return true;
        // Only a lock held by a live copy means another copy; a folder where no lock can be
        // made must not keep the program from starting.
        if (lock.error() != QLockFile::LockFailedError)
            return true;
        switch (holderOf(lock, path)) {
        case LockHolder::Live:
            return false;
        case LockHolder::BeingWritten:
            QThread::msleep(50);
            continue;
        case LockHolder::None:
            break;
        }
        // Taken over under the guard QLockFile uses for its own take-overs, so that of several
        // copies starting at once only one removes the file, and none a lock just made afresh.
        QLockFile guard(path + QStringLiteral(".rmlock"));
        if (!guard.tryLock(static_cast<int>(deadline.remainingTime())))
            break;
        if (holderOf(lock, path) == LockHolder::None)
            lock.removeStaleLockFile();
        if (lock.tryLock(0))
            return true;
    }
    return false;
}

// Qt's own save dialog returns a name in a folder that does not exist, and the save fails only
// after it closed; this one says so and stays open.
class SaveFileDialog final : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

    void accept() override {
        const QStringList files = selectedFiles();
        if (!files.isEmpty()) {
            const QFileInfo chosen(files.constFirst());
            if (!chosen.isDir() && !chosen.absoluteDir().exists()) {
                QMessageBox::warning(
                    this, windowTitle(),
                    QCoreApplication::translate("zuduze::QtWindowServices",
                                                "The folder \"%1\" does not exist.")
                        .arg(QDir::toNativeSeparators(chosen.absolutePath())));
                return;
            }
        }
        QFileDialog::accept();
    }
};

} // namespace

QtWindowServices::QtWindowServices()
    : random_(static_cast<quint32>(QDateTime::currentMSecsSinceEpoch())) {}

QtWindowServices::~QtWindowServices() = default;

MessageAnswer QtWindowServices::showMessage(QWidget* owner, const QString& text, MessageIcon icon,
                                            MessageButtons buttons, const QString& title) {
    QString shown = text;
    // Qt breaks lines only at line feeds; the messages use carriage returns too.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));

    QMessageBox box(owner);
    box.setWindowTitle(title.isEmpty() ? kAppTitle : title);
    box.setText(shown);
    box.setTextFormat(Qt::PlainText);
    switch (icon) {
    case MessageIcon::None:
        box.setIcon(QMessageBox::NoIcon);
        break;
    case MessageIcon::Information:
        box.setIcon(QMessageBox::Information);
        break;
    case MessageIcon::Critical:
        box.setIcon(QMessageBox::Critical);
        break;
    }
    if (buttons == MessageButtons::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
    }
    // A box that no window owns (the second copy's, the update question) would open beneath the
    // always-on-top exit screen, out of sight, while the program waits for its answer.
    if (!owner)
        box.setWindowFlag(Qt::WindowStaysOnTopHint);
    // The box is sized to its text and buttons; the title bar also holds the title in a bold
    // face, the window's icon and its buttons, and would otherwise cut the title short.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        QFont titleFont = box.font();
        titleFont.setBold(true);
        int titleBar = QFontMetrics(titleFont).horizontalAdvance(box.windowTitle()) + 120;
        if (QGuiApplication::platformName() == QLatin1String("wayland")) {
            // Qt's own title bar there: the title in 14 pixels, centred over the whole bar, and
            // three buttons of 18 pixels on its right that it must stay clear of.
            QFont qtTitleFont = QGuiApplication::font();
            qtTitleFont.setPixelSize(14);
            titleBar = std::max(
                titleBar, QFontMetrics(qtTitleFont).horizontalAdvance(box.windowTitle()) + 180);
        }
        grid->addItem(new QSpacerItem(titleBar, 0, QSizePolicy::Fixed, QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
    }
    holdFixedSize(&box);
    const int pressed = box.exec();
    if (buttons == MessageButtons::YesNo)
        return pressed == QMessageBox::Yes ? MessageAnswer::Yes : MessageAnswer::No;
    return MessageAnswer::Ok;
}

std::unique_ptr<QSettings> QtWindowServices::openSettings() {
    const QString file = settingsFile(programName());
    if (file.isEmpty())
        return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                           programName(), programName());
    // QSettings reads its file as soon as it is made: a FIFO there would hang the start, and a
    // device node would be replaced by a file at the first write. The program goes on without
    // settings unless they are a regular file, or none yet.
    const QFileInfo found(file);
    if (found.exists() ? !found.isFile() : found.isSymLink())
        return nullptr;
    return std::make_unique<QSettings>(file, QSettings::IniFormat);
}

QString QtWindowServices::setting(const QString& section, const QString& entry) {
    const std::unique_ptr<QSettings> settings = openSettings();
    return settings ? settings->value(section + QLatin1Char('/') + entry).toString() : QString();
}

bool QtWindowServices::saveSetting(const QString& section, const QString& entry,
                                   const QString& value) {
    const std::unique_ptr<QSettings> settings = openSettings();
    if (!settings)
        return false;
    settings->setValue(section + QLatin1Char('/') + entry, value);
    settings->sync();
    return settings->status() == QSettings::NoError;
}

QDate QtWindowServices::today() {
    return QDate::currentDate();
}

double QtWindowServices::random() {
    // A fixed draw makes runs repeatable, so that screenshots of two builds can be compared.
    bool set = false;
    const double fixed = qEnvironmentVariable("ZUDUZE_RANDOM").toDouble(&set);
    if (set && fixed >= 0.0 && fixed < 1.0)
        return fixed;
    return random_.generateDouble();
}

bool QtWindowServices::openAddress(const QUrl& address, QWidget*) {
    return QDesktopServices::openUrl(address);
}

QString QtWindowServices::lockFilePath(const QString& exeName) {
#ifdef Q_OS_WIN
    // Qt's runtime folder on Windows is the root of the user's profile; the lock goes into the
    // user's local application-data folder, as Windows names it to each of the user's processes.
    QString folder = qEnvironmentVariable("LOCALAPPDATA");
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
#else
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
#endif
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return QDir(folder).filePath(exeName + QStringLiteral(".lock"));
}

bool QtWindowServices::isAnotherCopyRunning() {
    if (!previousInstance_) {
        const QString path = lockFilePath(programName());
        instanceLock_ = std::make_unique<QLockFile>(path);
        instanceLock_->setStaleLockTime(0);
        previousInstance_ = !takeLock(*instanceLock_, path);
    }
    return *previousInstance_;
}

QString QtWindowServices::programName() {
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
}

QString QtWindowServices::askSaveFileName(QWidget* owner, const SaveDialogOptions& options) {
    // First the person's documents, then wherever the last report went.
    QString folder = lastSaveFolder_;
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QDir::homePath();
    SaveFileDialog dialog(owner, options.title, folder);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(options.filter);
    dialog.setDefaultSuffix(options.defaultSuffix);
#ifndef Q_OS_WIN
    // The GTK dialog adds the suffix only after its overwrite question, so "report" would
    // replace an existing report.rtf unasked; Qt's own dialog asks about the final name.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
#endif
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    const QString chosen = dialog.selectedFiles().constFirst();
    lastSaveFolder_ = QFileInfo(chosen).absolutePath();
    return chosen;
}

void QtWindowServices::endProcess(int exitCode) {
    QCoreApplication::exit(exitCode);
}

} // namespace zuduze
