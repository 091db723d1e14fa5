// The report's links. While hooked, every web address in the report box (http://, https://,
// www.) becomes an anchor drawn as a link, also in text added later; a left click on one (or
// Enter on it from the keyboard) opens it in the browser through the window services, with the
// report window as owner, and leaves nothing selected. The report window hooks before it composes
// and unhooks when it closes.
#pragma once

#include <QMetaObject>
#include <QPointer>

class QTextBrowser;
class QUrl;
class QWidget;

namespace zuduze {

class WindowServices;

class ReportLinks {
public:
    explicit ReportLinks(WindowServices& services) : services_(services) {}
    ~ReportLinks() { unhook(); }
    ReportLinks(const ReportLinks&) = delete;
    ReportLinks& operator=(const ReportLinks&) = delete;

    // Hooking again first undoes the earlier hook, so a click never opens an address twice.
    void hook(QTextBrowser& view, QWidget& window);
    // Does nothing when not hooked. Links already made stay in the text but open nothing.
    void unhook();

    // Only http and https addresses are opened; any other address is ignored.
    void openLink(const QUrl& address);

private:
    void markAddresses(int from, int length);

    WindowServices& services_;
    QPointer<QTextBrowser> view_;
    QPointer<QWidget> window_;
    QMetaObject::Connection contentsChanged_;
    QMetaObject::Connection anchorClicked_;
    bool marking_ = false;
};

} // namespace zuduze
