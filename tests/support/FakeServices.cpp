#include "tests/support/FakeServices.h"

#include <QApplication>

namespace zuduze::test {

MessageAnswer FakeServices::ShowMessage(QWidget* owner, const QString& text, MessageIcon icon,
                                        MessageButtons buttons, const QString& title) {
    ShownMessage shown{text, icon, buttons, title, owner, QApplication::focusWidget()};
    messages.append(shown);
    if (onMessage)
        onMessage(shown);
    if (!answers.empty()) {
        const MessageAnswer answer = answers.front();
        answers.pop_front();
        return answer;
    }
    return buttons == MessageButtons::YesNo ? MessageAnswer::No : MessageAnswer::Ok;
}

QString FakeServices::GetSetting(const QString& section, const QString& entry) {
    return settings.value(section + QLatin1Char('/') + entry);
}

bool FakeServices::SaveSetting(const QString& section, const QString& entry,
                               const QString& value) {
    if (!settingsWritable)
        return false;
    settings.insert(section + QLatin1Char('/') + entry, value);
    return true;
}

double FakeServices::Random() {
    if (randoms.empty())
        return 0.5;
    const double value = randoms.front();
    randoms.pop_front();
    return value;
}

void FakeServices::OpenAddress(const QUrl& address, QWidget* owner) {
    opened.append({address, owner});
}

QString FakeServices::AskSaveFileName(QWidget*, const SaveDialogOptions& options) {
    saveDialogs.append(options);
    if (saveFileNames.empty())
        return {};
    const QString name = saveFileNames.front();
    saveFileNames.pop_front();
    return name;
}

bool FakeServices::AskPrinter(QWidget*, QPrinter& printer, bool hasSelection) {
    printDialogs.append(hasSelection);
    return printerChoice ? printerChoice(printer, hasSelection) : false;
}

QStringList FakeServices::MessageTexts() const {
    QStringList texts;
    for (const ShownMessage& message : messages)
        texts.append(message.text);
    return texts;
}

QStringList FakeServices::OpenedAddresses() const {
    QStringList addresses;
    for (const OpenedAddress& opened : opened)
        addresses.append(opened.address.toString());
    return addresses;
}

} // namespace zuduze::test
