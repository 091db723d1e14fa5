/*
 * Implements the window services by taking scripted answers from the front of public queues and
 * recording each call in public lists, which tests fill beforehand and read afterwards. Settings
 * live in a flat map keyed "Section/Entry". Message, save-dialog and random answers fall back to
 * fixed values once their queue is empty.
 */
#include "tests/support/FakeServices.h"

#include <QApplication>

namespace zuduze::test {

MessageAnswer FakeServices::showMessage(QWidget* owner, const QString& text, MessageIcon icon,
                                        MessageButtons buttons, const QString& title) {
    // The focus widget is captured before onMessage runs, so it reflects the focus at the moment
    // the box would appear.
    ShownMessage shown{text, icon, buttons, title, owner, QApplication::focusWidget()};
    messages.append(shown);
    if (onMessage)
        onMessage(shown);
    if (!answers.empty()) {
        const MessageAnswer answer = answers.front();
        answers.pop_front();
        return answer;
    }
    // With no scripted answer, a Yes/No box answers No and any other box answers Ok.
    return buttons == MessageButtons::YesNo ? MessageAnswer::No : MessageAnswer::Ok;
}

QString FakeServices::setting(const QString& section, const QString& entry) {
    return settings.value(section + QLatin1Char('/') + entry);
}

bool FakeServices::saveSetting(const QString& section, const QString& entry, const QString& value) {
    if (!settingsWritable)
        return false;
    // A refused write returns before this line, leaving the map unchanged.
    settings.insert(section + QLatin1Char('/') + entry, value);
    return true;
}

double FakeServices::random() {
    if (randoms.empty())
        return 0.5;
    const double value = randoms.front();
    randoms.pop_front();
    return value;
}

bool FakeServices::openAddress(const QUrl& address, QWidget* owner) {
    opened.append({address, owner});
    return browserStarts;
}

QString FakeServices::askSaveFileName(QWidget*, const SaveDialogOptions& options) {
    saveDialogs.append(options);
    if (saveFileNames.empty())
        return {};
    const QString name = saveFileNames.front();
    saveFileNames.pop_front();
    return name;
}

QStringList FakeServices::messageTexts() const {
    QStringList texts;
    for (const ShownMessage& message : messages)
        texts.append(message.text);
    return texts;
}

QStringList FakeServices::openedAddresses() const {
    QStringList addresses;
    for (const OpenedAddress& opened : opened)
        addresses.append(opened.address.toString());
    return addresses;
}

} // namespace zuduze::test
