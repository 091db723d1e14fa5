// Faults of the file system that saving and printing must survive, made for real rather than
// mocked: a file system that is full, a file size limit that makes writes fail as a full disk
// does, and a folder that not even root may write into.
//
// Mounting needs root: the mounts are made in a mount namespace of the calling thread alone, so
// that nothing of them is seen outside the test. The file size limit works for every user. All of
// it is Linux's; elsewhere nothing is made, and each says so.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace zuduze::test {

// While it lives, a write that would take any file of this process past `bytes` fails with
// "File too large" instead of ending the process.
class FileSizeLimit {
public:
    explicit FileSizeLimit(quint64 bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    // False where there is no such limit.
    bool isSet() const { return set_; }

private:
    bool set_ = false;
    bool touched_ = false;
    quint64 saved_ = 0;
    void (*savedHandler_)(int) = nullptr;
};

// Mounts made through it are undone when it goes. Each call returns false, with the reason in
// why(), when the mount could not be made (not root, or no mount namespace to be had).
class PrivateMounts {
public:
    PrivateMounts() = default;
    ~PrivateMounts();
    PrivateMounts(const PrivateMounts&) = delete;
    PrivateMounts& operator=(const PrivateMounts&) = delete;

    // An empty file system of `kilobytes` on the existing folder `folder`.
    bool mountSmall(const QString& folder, int kilobytes);
    // `folder` again on itself, read-only.
    bool makeReadOnly(const QString& folder);
    QString why() const { return why_; }

private:
    bool enterNamespace();
    QStringList mounted_;
    QString why_;
};

// Fills the file system of `folder` with one file, `name`, until no byte more fits.
bool fillUp(const QString& folder, const QString& name = QStringLiteral("filler"));

// The whole content of the file at `path`; empty when it cannot be read.
QByteArray readAll(const QString& path);

// Writes `content` as the whole file at `path`; false when it was not all written.
bool writeAll(const QString& path, const QByteArray& content);

} // namespace zuduze::test
