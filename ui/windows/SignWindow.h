// The sign window: one tree sign's title, picture and thirteen attributes. The application fills
// it with setSign() and shows it; what it shows can be read back as the sign's record, from
// which the report is composed. Print, Back, Help > About and the close box are announced as
// signals for the application to carry out.
#pragma once

#include "core/SignCatalogue.h"

#include <QMainWindow>

namespace Ui {
class SignWindow;
}

namespace zuduze {

class WindowServices;

class SignWindow final : public QMainWindow {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SignWindow)
public:
    explicit SignWindow(WindowServices& services);
    ~SignWindow() override;

    // Shows `record`'s title, picture and attributes; the window's visibility is left alone.
    void setSign(const SignRecord& record);
    // The record shown now; all values empty before the first setSign().
    const SignRecord& sign() const { return sign_; }

    // Shows the window, centred on the screen the first time.
    void showCentredFirstTime();

signals:
    void reportRequested();
    // The window has hidden itself; the main window is wanted back.
    void backRequested();
    void aboutRequested();
    // The user closed the window.
    void closed();

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void applyLook();
    void showPicture();
    void goBack();

    Ui::SignWindow* ui_;
    SignRecord sign_{};
    bool shownBefore_ = false;
};

} // namespace zuduze
