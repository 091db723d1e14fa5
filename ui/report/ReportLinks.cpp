/*
 * Turns every web address in a text browser's document into an underlined anchor, and opens an
 * anchor when it is clicked. hook() connects to the document's changes and the view's anchor
 * clicks, then marks the text already there; each later change re-marks only the blocks it
 * touched. markAddresses() and the click handler share view_, which unhook() clears so that both
 * stop working. marking_ keeps markAddresses() from running again on the change its own formatting
 * causes.
 */
#include "ui/report/ReportLinks.h"

#include "ui/services/WindowServices.h"

#include <QRegularExpression>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>

namespace zuduze {
namespace {

const QRegularExpression& addressPattern() {
    // The lookbehind skips a match that starts inside a word, a path or a mail address; the match
    // runs to whitespace or a character not allowed in an address.
    static const QRegularExpression pattern(
        QStringLiteral(R"((?<![\w.@/-])(?:https?://|www\.)[^\s<>"{}|\\^`]+)"),
        QRegularExpression::CaseInsensitiveOption);
    return pattern;
}

// Punctuation that ends a sentence or closes a bracket around an address is not part of it.
qsizetype trimmedLength(QStringView address) {
    qsizetype length = address.size();
    while (length > 0 && QStringView(u".,;:!?'\")]").contains(address[length - 1]))
        --length;
    return length;
}

} // namespace

void ReportLinks::hook(QTextBrowser& view, QWidget& window) {
    unhook();
    view_ = &view;
    window_ = &window;
    QTextDocument* document = view.document();
    // Only the added range is scanned, since a removal leaves nothing new to mark.
    contentsChanged_ =
        QObject::connect(document, &QTextDocument::contentsChange, &view,
                         [this](int from, int, int added) { markAddresses(from, added); });
    anchorClicked_ = QObject::connect(&view, &QTextBrowser::anchorClicked, &view,
                                      [this, &view](const QUrl& address) {
                                          openLink(address);
                                          // The box selects a link it follows; left so, that
                                          // selection would be what the next Print prints.
                                          QTextCursor cursor = view.textCursor();
                                          cursor.clearSelection();
                                          view.setTextCursor(cursor);
                                      });
    // Marks the text already in the document before this hook.
    markAddresses(0, document->characterCount());
}

void ReportLinks::unhook() {
    QObject::disconnect(contentsChanged_);
    QObject::disconnect(anchorClicked_);
    view_.clear();
    window_.clear();
}

void ReportLinks::openLink(const QUrl& address) {
    const QString scheme = address.scheme().toLower();
    if ((scheme == u"http" || scheme == u"https") && !address.host().isEmpty())
        services_.openAddress(address, window_);
}

void ReportLinks::markAddresses(int from, int length) {
    // Marking changes formats, which reports a change of its own.
    if (marking_ || !view_)
        return;
    marking_ = true;
    QTextDocument* document = view_->document();
    QTextCharFormat link;
    link.setAnchor(true);
    link.setFontUnderline(true);
    link.setForeground(view_->palette().color(QPalette::Link));

    // A change can span several blocks; the loop stops after the block holding its end.
    const QTextBlock last = document->findBlock(from + length);
    for (QTextBlock block = document->findBlock(from); block.isValid(); block = block.next()) {
        const QString text = block.text();
        auto matches = addressPattern().globalMatch(text);
        while (matches.hasNext()) {
            const auto match = matches.next();
            const QStringView address =
                QStringView(text).mid(match.capturedStart(), trimmedLength(match.capturedView()));
            const bool www = address.startsWith(u"www.", Qt::CaseInsensitive);
            if (address.size() <= (www ? 4 : address.indexOf(u"//") + 2))
                continue; // a scheme or "www." with nothing after it
            link.setAnchorHref(www ? QStringLiteral("http://") + address.toString()
                                   : address.toString());
            QTextCursor cursor(document);
            // Match offsets are within the block, so the block's position makes them document
            // positions.
            cursor.setPosition(block.position() + static_cast<int>(match.capturedStart()));
            cursor.setPosition(cursor.position() + static_cast<int>(address.size()),
                               QTextCursor::KeepAnchor);
            cursor.mergeCharFormat(link);
        }
        if (block == last)
            break;
    }
    marking_ = false;
}

} // namespace zuduze
