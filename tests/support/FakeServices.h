// A recording stand-in for the window services: answers message boxes and dialogs from a
// script, keeps settings in memory, and remembers every message and address, so that no test
// blocks on a modal box, opens a browser or touches the real settings store.
#pragma once

#include "ui/services/WindowServices.h"

#include <QDate>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QWidget>
#include <deque>
#include <functional>

namespace zuduze::test {

struct ShownMessage {
    QString text;
    MessageIcon icon;
    MessageButtons buttons;
    QString title;
    QPointer<QWidget> owner;
    QWidget* focusWhenShown; // where the keyboard focus stood while the box was up
};

struct OpenedAddress {
    QUrl address;
    QPointer<QWidget> owner;
};

class FakeServices final : public WindowServices {
public:
    // Scripted answers, used in order; Yes/No boxes answer No when the script is empty.
    std::deque<MessageAnswer> answers;
    QList<ShownMessage> messages;
    QList<OpenedAddress> opened;
    bool browserStarts = true;       // false: every address is recorded, but none opens
    QMap<QString, QString> settings; // "Section/Entry" -> value
    bool settingsWritable = true;
    QDate currentDate{2026, 12, 13};
    std::deque<double> randoms; // values for random(); 0.5 when empty
    bool anotherCopyRunning = false;
    QString programFileName = QStringLiteral("zuduze-ridavaviz");
    // Save dialog: the name the user "types"; empty means cancel.
    std::deque<QString> saveFileNames;
    QList<SaveDialogOptions> saveDialogs;
    QList<int> endedWith; // exit codes passed to endProcess
    // Runs while a message box is "up", before it answers.
    std::function<void(const ShownMessage&)> onMessage;

    MessageAnswer showMessage(QWidget* owner, const QString& text, MessageIcon icon,
                              MessageButtons buttons, const QString& title) override;
    QString setting(const QString& section, const QString& entry) override;
    bool saveSetting(const QString& section, const QString& entry, const QString& value) override;
    QDate today() override { return currentDate; }
    double random() override;
    bool openAddress(const QUrl& address, QWidget* owner) override;
    bool isAnotherCopyRunning() override { return anotherCopyRunning; }
    QString programName() override { return programFileName; }
    QString askSaveFileName(QWidget* owner, const SaveDialogOptions& options) override;
    void endProcess(int exitCode) override { endedWith.append(exitCode); }

    QStringList messageTexts() const;
    QStringList openedAddresses() const;
};

} // namespace zuduze::test
