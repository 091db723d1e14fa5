// The one seam between the windows and the world outside them: message boxes, common dialogs,
// the settings store, the clock, chance, the browser and the facts about this run. Windows call
// only this; QtWindowServices is the real thing, tests hand the windows a recording fake.
#pragma once

#include <QDate>
#include <QString>

class QUrl;
class QWidget;

namespace zuduze {

enum class MessageIcon { None, Information, Critical };
enum class MessageButtons { Ok, YesNo };
enum class MessageAnswer { Ok, Yes, No };

struct SaveDialogOptions {
    QString title;
    QString filter;        // one entry, such as "Rich Text Format (*.rtf)"
    QString defaultSuffix; // added when the user types a name without one
};

class WindowServices {
public:
    virtual ~WindowServices() = default;

    // Modal. A box given no title carries the program's title. Carriage returns in `text`, alone
    // or before a line feed, break the line.
    virtual MessageAnswer showMessage(QWidget* owner, const QString& text, MessageIcon icon,
                                      MessageButtons buttons = MessageButtons::Ok,
                                      const QString& title = {}) = 0;

    // This program's per-user settings. An entry never written reads as empty text; a write
    // that could not be made returns false.
    virtual QString setting(const QString& section, const QString& entry) = 0;
    virtual bool saveSetting(const QString& section, const QString& entry,
                             const QString& value) = 0;

    virtual QDate today() = 0;
    // Uniform in [0, 1), seeded from the clock once per run.
    virtual double random() = 0;

    // Opens a web address in the default browser; false when it could not be handed to one.
    virtual bool openAddress(const QUrl& address, QWidget* owner = nullptr) = 0;

    // Whether another copy of the program is running for this user.
    virtual bool isAnotherCopyRunning() = 0;
    // The program file's name without extension.
    virtual QString programName() = 0;

    // The save dialog, asking before it overwrites; an empty result means cancelled.
    virtual QString askSaveFileName(QWidget* owner, const SaveDialogOptions& options) = 0;

    // Ends the program with `exitCode` as soon as control is back in the event loop; nothing
    // afterwards may keep it alive.
    virtual void endProcess(int exitCode) = 0;
};

} // namespace zuduze
