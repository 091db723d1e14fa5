// The exit screen: the last window of a run. It comes up when the main or the sign window is
// closed, stays on top of ordinary windows, shows one support message picked when it is
// created, two links to the maker's site and the refer-a-friend form. Its Exit button and its
// close box ask the application to end the program (quitRequested).
//
// The form: the five boxes show placeholders while empty; "Refer A Friend Now" copies their
// trimmed texts into ReferralDetails, checks the e-mail addresses and passes the record on to
// sendReferral (ReferralRequest), which opens the request in the browser.
#pragma once

#include "ui/site/ReferralRequest.h"

#include <QWidget>

namespace Ui {
class ExitScreen;
}

namespace zuduze {

class WindowServices;

class ExitScreen final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ExitScreen)
public:
    explicit ExitScreen(WindowServices& services);
    ~ExitScreen() override;

    // The record of the last press of "Refer A Friend Now".
    const ReferralDetails& referral() const { return referral_; }

signals:
    // Exit or the close box: the program is to end.
    void quitRequested();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applyLook();
    void referFriend();
    void visitForum();
    // Shared by the five boxes.
    void clearPlaceholder(QWidget* box);
    void restorePlaceholder(QWidget* box);
    // The two e-mail boxes refuse a space: true when the key is dropped.
    bool refuseSpace(QWidget* box, const QString& typed);
    void refuse(const QString& message);
    // A multi-line box has no maximum length of its own.
    void limitMessageLength();

    WindowServices& services_;
    Ui::ExitScreen* ui_;
    ReferralDetails referral_;
};

} // namespace zuduze
