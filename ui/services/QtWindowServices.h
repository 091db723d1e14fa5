// The window services on Qt: QMessageBox, QSettings, QDesktopServices, QFileDialog, the system
// clock and a lock file that tells whether another copy runs.
#pragma once

#include "ui/services/WindowServices.h"

#include <QLockFile>
#include <QRandomGenerator>
#include <memory>
#include <optional>

class QSettings;

namespace zuduze {

class QtWindowServices final : public WindowServices {
public:
    QtWindowServices();
    ~QtWindowServices() override;

    MessageAnswer showMessage(QWidget* owner, const QString& text, MessageIcon icon,
                              MessageButtons buttons, const QString& title) override;
    QString setting(const QString& section, const QString& entry) override;
    bool saveSetting(const QString& section, const QString& entry, const QString& value) override;
    QDate today() override;
    double random() override;
    bool openAddress(const QUrl& address, QWidget* owner) override;
    bool isAnotherCopyRunning() override;
    QString programName() override;
    QString askSaveFileName(QWidget* owner, const SaveDialogOptions& options) override;
    void endProcess(int exitCode) override;

    // Where the single-copy lock lives: the user's runtime folder (on Windows the local
    // application-data folder), else the temporary folder.
    static QString lockFilePath(const QString& exeName);

private:
    // The settings store, or none when its file is there but not a regular file.
    std::unique_ptr<QSettings> openSettings();

    QRandomGenerator random_;
    // Held for the life of the process once taken; its owner check lets a later start take
    // over a lock left by a copy that crashed.
    std::unique_ptr<QLockFile> instanceLock_;
    std::optional<bool> previousInstance_;
    // The folder of the last name the save dialog returned; empty before the first.
    QString lastSaveFolder_;
};

} // namespace zuduze
