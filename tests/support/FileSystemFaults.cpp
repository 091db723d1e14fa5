/*
 * Creates real file-system faults on Linux and undoes them in destructors. The faults are a soft
 * file-size limit set through setrlimit, and tmpfs or read-only bind mounts inside a private mount
 * namespace. Elsewhere every mount call returns false with a reason in why(). fillUp, readAll and
 * writeAll are plain QFile helpers for filling and checking the folders.
 */
#include "tests/support/FileSystemFaults.h"

#include <QDir>
#include <QFile>

#ifdef Q_OS_LINUX
#include <cerrno>
#include <csignal>
#include <cstring>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace zuduze::test {

#ifdef Q_OS_LINUX

namespace {

QString lastError() {
    return QString::fromLocal8Bit(std::strerror(errno));
}

} // namespace

FileSizeLimit::FileSizeLimit(quint64 bytes) {
    rlimit limit{};
    if (getrlimit(RLIMIT_FSIZE, &limit) != 0)
        return;
    // Only the soft limit changes. The hard limit in rlim_max stays, so setrlimit fails when bytes
    // exceeds it, and isSet() then reports false.
    saved_ = limit.rlim_cur;
    // A write past the limit raises SIGXFSZ, which would end the test; ignored, the write fails.
    savedHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    // Set before setrlimit, so the destructor restores the handler and limit even when setting the
    // limit failed.
    touched_ = true;
    limit.rlim_cur = bytes;
    set_ = setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

FileSizeLimit::~FileSizeLimit() {
    if (!touched_)
        return;
    rlimit limit{};
    // The saved soft value is written into a freshly read limit, keeping whatever hard limit is
    // current.
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = saved_;
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, savedHandler_);
}

PrivateMounts::~PrivateMounts() {
    // Mounts are undone newest first, so one stacked on an earlier mount goes before it.
    // MNT_DETACH lets the unmount proceed while files are still open.
    for (auto it = mounted_.crbegin(); it != mounted_.crend(); ++it)
        umount2(QFile::encodeName(*it).constData(), MNT_DETACH);
}

bool PrivateMounts::enterNamespace() {
    // The flag is static because the namespace belongs to the thread, not the object. A second
    // PrivateMounts reuses the namespace the first one entered.
    static bool entered = false;
    if (entered)
        return true;
    if (geteuid() != 0) {
        why_ = QStringLiteral("mounting a file system needs root");
        return false;
    }
    // This thread alone moves into a namespace of its own; the mounts made there are not
    // passed back to the namespace it came from.
    if (unshare(CLONE_NEWNS) != 0 ||
        mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
        why_ = QStringLiteral("no mount namespace of its own: %1").arg(lastError());
        return false;
    }
    entered = true;
    return true;
}

bool PrivateMounts::mountSmall(const QString& folder, int kilobytes) {
    if (!enterNamespace())
        return false;
    const QByteArray target = QFile::encodeName(folder);
    // For 64 kilobytes the options read "size=64k".
    const QByteArray options = "size=" + QByteArray::number(kilobytes) + "k";
    if (mount("tmpfs", target.constData(), "tmpfs", MS_NOSUID | MS_NODEV, options.constData()) !=
        0) {
        why_ = QStringLiteral("tmpfs: %1").arg(lastError());
        return false;
    }
    mounted_ << folder;
    return true;
}

bool PrivateMounts::makeReadOnly(const QString& folder) {
    if (!enterNamespace())
        return false;
    const QByteArray target = QFile::encodeName(folder);
    if (mount(target.constData(), target.constData(), nullptr, MS_BIND, nullptr) != 0) {
        why_ = QStringLiteral("bind mount: %1").arg(lastError());
        return false;
    }
    // Recorded as soon as the bind succeeds, so the destructor undoes it even if the read-only
    // remount below fails.
    mounted_ << folder;
    // A bind mount takes the read-only flag only through this second, remounting call.
    if (mount(nullptr, target.constData(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) !=
        0) {
        why_ = QStringLiteral("read-only remount: %1").arg(lastError());
        return false;
    }
    return true;
}

#else

FileSizeLimit::FileSizeLimit(quint64) {}
FileSizeLimit::~FileSizeLimit() = default;
PrivateMounts::~PrivateMounts() = default;
bool PrivateMounts::enterNamespace() {
    why_ = QStringLiteral("mounts are made on Linux only");
    return false;
}
bool PrivateMounts::mountSmall(const QString&, int) {
    return enterNamespace();
}
bool PrivateMounts::makeReadOnly(const QString&) {
    return enterNamespace();
}

#endif

bool fillUp(const QString& folder, const QString& name) {
    QFile filler(QDir(folder).filePath(name));
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    const QByteArray block(4096, 'f');
    // Unbuffered writes reach the file system at once, so the first short write marks the point
    // where space runs out.
    while (filler.write(block) == block.size()) {
    }
    // The last bytes that fit, one at a time.
    while (filler.write("f", 1) == 1) {
    }
    return true;
}

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeAll(const QString& path, const QByteArray& content) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

} // namespace zuduze::test
