// The sign window: one tree sign's title, picture and thirteen attributes. The application fills
// it with setSign() and shows it; what it shows can be read back as the sign's record, from
// which the report is composed. Print, Back, Help > About and the close box are announced as
// signals for the application to carry out.
#pragma once

#include "core/SignCatalogue.h"

#include <QFont>
#include <QImage>
#include <QList>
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

    // The fonts the window's texts are drawn with.
    static QList<QFont> textFonts();
    // Has Qt find one of those fonts and draw its letters once, into an image nobody sees, so
    // that the window's first showing does not wait for that. For the time the program waits
    // for the person's entry, before any sign window exists.
    static void prepareFont(const QFont& font);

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
    void setPicture(int pictureIndex);
    void goBack();

    Ui::SignWindow* ui_;
    SignRecord sign_{};
    bool shownBefore_ = false;
};

// The picture list, in its order: alphabetical with Elder last.
inline constexpr int kPictureCount = 13;
// The picture at `pictureIndex`, counted from 1 in the picture list's order; null outside it.
// For a screen at `devicePixelRatio` above 1 it has twice the pixels and a device pixel ratio
// of 2, so that it is shown at the same size.
QImage treePicture(int pictureIndex, qreal devicePixelRatio = 1);

} // namespace zuduze
