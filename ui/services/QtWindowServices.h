// The window services on Qt: QMessageBox, QSettings, QDesktopServices, QFileDialog,
// QPrintDialog, the system clock and a lock file that tells whether another copy runs.
#pragma once

#include "ui/services/WindowServices.h"

#include <QLockFile>
#include <QRandomGenerator>
#include <memory>
#include <optional>

namespace zuduze {

class QtWindowServices final : public WindowServices {
public:
    QtWindowServices();
    ~QtWindowServices() override;

    MessageAnswer ShowMessage(QWidget* owner, const QString& text, MessageIcon icon,
                              MessageButtons buttons, const QString& title) override;
    QString GetSetting(const QString& section, const QString& entry) override;
    bool SaveSetting(const QString& section, const QString& entry, const QString& value) override;
    QDate Today() override;
    double Random() override;
    void OpenAddress(const QUrl& address, QWidget* owner) override;
    bool PreviousInstance() override;
    QString ExeName() override;
    QString AskSaveFileName(QWidget* owner, const SaveDialogOptions& options) override;
    bool AskPrinter(QWidget* owner, QPrinter& printer, bool hasSelection) override;
    void EndProcess(int exitCode) override;

    // Where the single-copy lock lives: the user's runtime folder, else the temporary folder.
    static QString LockFilePath(const QString& exeName);

private:
    QRandomGenerator random_;
    // Held for the life of the process once taken; its owner check lets a later start take
    // over a lock left by a copy that crashed.
    std::unique_ptr<QLockFile> instanceLock_;
    std::optional<bool> previousInstance_;
};

} // namespace zuduze
