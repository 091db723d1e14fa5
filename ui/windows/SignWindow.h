// The sign window: one tree sign's title, picture and thirteen attributes. The main window
// writes into it; the report window reads its controls back, so their names are an interface.
#pragma once

#include <QMainWindow>
#include <string_view>

namespace Ui {
class SignWindow;
}

namespace zuduze {

class Forms;
struct SignRecord;

class SignWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit SignWindow(Forms& forms);
    ~SignWindow() override;

    Ui::SignWindow& ui() { return *ui_; }

    void setTitle(std::string_view title);
    // `pictureIndex` counts from 1 in the picture list's order.
    void setPicture(int pictureIndex);
    // Writes the thirteen display values, leaving title and picture alone.
    void showValues(const SignRecord& record);
    // Shows the window, centred on the screen the first time.
    void showCentredFirstTime();

    void openReport();
    void goBack();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    Forms& forms_;
    Ui::SignWindow* ui_;
    bool shownBefore_ = false;
};

// The picture list, in its order: alphabetical with Elder last.
inline constexpr int kPictureCount = 13;
QString PicturePath(int pictureIndex);

} // namespace zuduze
