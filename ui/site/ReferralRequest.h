// The refer-a-friend request of the exit screen. The screen copies its five boxes into a
// ReferralDetails record and runs its own checks; sendReferral checks the record once more,
// builds the request address on the maker's endpoint and hands it to the browser. Nothing is
// sent by the program itself and nothing is stored.
#pragma once

#include <QString>

class QWidget;

namespace zuduze {

class WindowServices;

// What each box shows while the user has entered nothing.
QString namePlaceholder();
QString emailPlaceholder();
QString messagePlaceholder();
QString friendNamePlaceholder();
QString friendEmailPlaceholder();

// The longest entry each box of the form takes: a name as long as any person's, an e-mail address
// as long as the mail standards allow, a short message. Even with every character percent-encoded
// as three bytes of UTF-8, the request then stays far below the length of a command line that
// the systems' openers accept.
constexpr int kNameMaxLength = 100;
constexpr int kEmailMaxLength = 254;
constexpr int kMessageMaxLength = 1000;

struct ReferralDetails {
    QString senderName;
    QString senderEmail;
    QString message;
    QString friendName;
    QString friendEmail;
    QString requestAddress; // filled by sendReferral
};

// Removes leading and trailing blanks; tabs and line breaks stay.
QString trimBlanks(const QString& text);

// Refuses the first value that is empty or still its placeholder, with its message in a box
// owned by `owner`; otherwise fills requestAddress and opens it, and says so in such a box when
// it could not be opened.
void sendReferral(ReferralDetails& details, WindowServices& services, QWidget* owner);

// Hands requestAddress to the browser, as the page openers do; false when it could not.
bool openReferralRequest(const ReferralDetails& details, WindowServices& services);

} // namespace zuduze
