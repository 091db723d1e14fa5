// The exit screen: the last window of a run. It comes up when the main or the sign window is
// closed, stays on top of ordinary windows, shows one support message picked when it is
// created, two links to the maker's site and the refer-a-friend form. Its Exit button and its
// close box hand over to the shell's quitAll, which ends the program.
//
// The form: the five boxes show placeholders while empty; "Refer A Friend Now" copies their
// trimmed texts into ReferralDetails, checks the e-mail addresses and passes the record on to
// sendReferral (ReferralRequest), which opens the request in the browser.
#pragma once

#include "ui/site/ReferralRequest.h"

#include <QWidget>
#include <functional>

namespace Ui {
class ExitScreen;
}

namespace zuduze {

class Forms;

class ExitScreen : public QWidget {
    Q_OBJECT
public:
    // `quitAll` ends the program; the screen calls it from Exit and from its close box.
    ExitScreen(Forms& forms, std::function<void()> quitAll);
    ~ExitScreen() override;

    Ui::ExitScreen& ui() { return *ui_; }
    // The record of the last press of "Refer A Friend Now".
    const ReferralDetails& referral() const { return referral_; }

    void quit();
    void referFriend();
    void visitForum();
    void openProductFamilyPage();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void load();
    void unload();
    // Shared by the five boxes.
    void clearPlaceholder(QWidget* box);
    void restorePlaceholder(QWidget* box);
    // The two e-mail boxes refuse a space: true when the key is dropped.
    bool refuseSpace(QWidget* box, const QString& typed);
    void refuse(const QString& message);

    Forms& forms_;
    std::function<void()> quitAll_;
    Ui::ExitScreen* ui_;
    ReferralDetails referral_;
};

} // namespace zuduze
