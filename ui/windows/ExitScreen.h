// The exit screen: the last window of a run. It comes up when the main or the sign window is
// closed, stays on top of ordinary windows, shows one support message picked when it is
// created, two links to the maker's site and the refer-a-friend form. Its Exit button and its
// close box hand over to the shell's QuitAll, which ends the program.
//
// The form: the five boxes show placeholders while empty; "Refer A Friend Now" copies their
// trimmed texts into ReferralDetails, checks the e-mail addresses and passes the record on to
// SendReferral (modTellAFriend), which opens the request in the browser.
#pragma once

#include "ui/site/ReferralRequest.h"

#include <QWidget>
#include <functional>

namespace Ui {
class frmNagScreen2;
}

namespace zuduze {

class Forms;

class frmNagScreen2 : public QWidget {
    Q_OBJECT
public:
    // `quitAll` ends the program; the screen calls it from Exit and from its close box.
    frmNagScreen2(Forms& forms, std::function<void()> quitAll);
    ~frmNagScreen2() override;

    Ui::frmNagScreen2& ui() { return *ui_; }
    // The record of the last press of "Refer A Friend Now".
    const ReferralDetails& Referral() const { return referral_; }

    void cmdClose_Click();
    void cmdSubmit_Click();
    void Check1_Click();
    void lblGoToHome_Click();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Load();
    void Form_Unload();
    // Shared by the five boxes (txtName_GotFocus, txtEmail_LostFocus and the like).
    void TextBox_GotFocus(QWidget* box);
    void TextBox_LostFocus(QWidget* box);
    // txtEmail_KeyPress and txtFriendEmail_KeyPress: true when the key is dropped.
    bool EmailBox_KeyPress(QWidget* box, const QString& typed);
    void Refuse(const QString& message);

    Forms& forms_;
    std::function<void()> quitAll_;
    Ui::frmNagScreen2* ui_;
    ReferralDetails referral_;
};

} // namespace zuduze
