/*
 * Checks layout and readability on a window. Each public function walks the visible descendants
 * that are not windows of their own and returns one readable line per problem, or an empty list
 * when there is none. Helpers in the anonymous namespace work out the room a control's text needs
 * from the style's content rectangles and font metrics, and which colours that text is drawn on.
 * Overlay pairs of object names mark siblings that may overlap or stay out of reach.
 * controlsAndFonts lists positions and fonts instead of judging them.
 */
#include "tests/support/LayoutChecks.h"

#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QStyleOption>
#include <QTextBrowser>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace zuduze::test {

namespace {

// The controls under `root` that a person sees: shown, and not windows of their own (popups).
QList<QWidget*> visibleControls(const QWidget& root) {
    // isVisibleTo counts a child as shown when it would be visible if root were, so these checks
    // also work on a window that is not shown yet.
    QList<QWidget*> shown;
    for (QWidget* widget : root.findChildren<QWidget*>()) {
        if (!widget->isWindow() && widget->isVisibleTo(&root))
            shown.append(widget);
    }
    return shown;
}

// Unnamed widgets are reported by class name, so every report line still says what kind of control
// it is.
QString nameOf(const QWidget* widget) {
    return widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                          : widget->objectName();
}

bool inOverlay(const QWidget* widget, const QList<Overlay>& overlays) {
    return std::any_of(overlays.begin(), overlays.end(), [widget](const Overlay& pair) {
        // A widget named in either position of any pair is exempt, whatever its partner is.
        return widget->objectName() == pair.first || widget->objectName() == pair.second;
    });
}

QString rectText(const QRect& r) {
    return QString("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

QString sizeText(const QSize& size) {
    return QString("%1x%2").arg(size.width()).arg(size.height());
}

// What a box of `available` size must hold, wrong when it does not: "" when it fits.
QString unfitting(const QSize& needed, const QSize& available) {
    // Both dimensions must fit. For example, needing 120x16 in a 100x20 box gives "needs 120x16,
    // has 100x20".
    if (needed.width() <= available.width() && needed.height() <= available.height())
        return {};
    return "needs " + sizeText(needed) + ", has " + sizeText(available);
}

QString labelCut(const QLabel* label) {
    // Running out of the parent is reported before the text itself is measured.
    if (!label->parentWidget()->rect().contains(label->geometry()))
        return "runs out of its parent";
    if (label->wordWrap()) {
        // A wrapped label is judged on the height its current width requires. An unwrapped one
        // must hold its size hint's width and one line of font height.
        const int needed = label->heightForWidth(label->width());
        return label->height() >= needed ? QString()
                                         : QString("needs %1 lines' height").arg(needed);
    }
    return unfitting(QSize(label->sizeHint().width(), label->fontMetrics().height()),
                     label->size());
}

QString buttonCut(const QAbstractButton* button) {
    // Buttons without text, such as icon-only ones, are never reported.
    if (button->text().isEmpty())
        return {};
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const bool check = qobject_cast<const QCheckBox*>(button);
    // The style's contents rectangle leaves out frame and margins, and for a check box the
    // indicator, so the text is measured against the room it really has.
    const QRect contents = button->style()->subElementRect(
        check ? QStyle::SE_CheckBoxContents : QStyle::SE_PushButtonContents, &option, button);
    // TextShowMnemonic measures the text as drawn, with its '&' markers removed.
    return unfitting(button->fontMetrics().size(Qt::TextShowMnemonic, button->text()),
                     contents.size());
}

QString groupTitleCut(const QGroupBox* group) {
    if (group->title().isEmpty())
        return {};
    QStyleOptionGroupBox option;
    option.initFrom(group);
    option.text = group->title();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    const QRect title = group->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                       QStyle::SC_GroupBoxLabel, group);
    // Only whether the style's title rectangle lies within the group's rect is checked.
    return group->rect().contains(title) ? QString()
                                         : "title " + sizeText(title.size()) + " runs out";
}

QString lineEditCut(const QLineEdit* edit) {
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.lineWidth = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit);
    const QRect contents =
        edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
    // A needed width of 0 means an edit is judged only on whether one line of text fits
    // vertically.
    return unfitting(QSize(0, edit->fontMetrics().height()), contents.size());
}

QString listCut(const QComboBox* list) {
    QStyleOptionComboBox option;
    option.initFrom(list);
    option.editable = list->isEditable();
    option.currentText = list->currentText();
    option.subControls = QStyle::SC_All;
    const QRect field = list->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                      QStyle::SC_ComboBoxEditField, list);
    int widest = 0;
    // Every item is measured, not only the current one, since any can be chosen; an empty list
    // needs width 0.
    for (int i = 0; i < list->count(); ++i)
        widest = std::max(widest, list->fontMetrics().horizontalAdvance(list->itemText(i)));
    return unfitting(QSize(widest, list->fontMetrics().height()), field.size());
}

double luminance(const QColor& colour) {
    const auto linear = [](double c) {
        // This is the sRGB linearisation of the WCAG relative luminance. White gives luminance 1.0
        // and black 0.0.
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

// The colour a widget's text stands on: its own background where it fills it, else that of
// the nearest widget behind it that fills its own (a window always does).
QColor colourBehind(const QWidget* widget, bool itself) {
    // With itself false the walk starts at the parent, for controls such as check boxes whose text
    // stands on whatever lies behind them.
    for (const QWidget* under = itself ? widget : widget->parentWidget(); under;
         under = under->parentWidget()) {
        if (under->autoFillBackground() || under->isWindow())
            return under->palette().color(QPalette::Active, under->backgroundRole());
    }
    // Reached when itself is false and the widget has no parent.
    return Qt::white;
}

struct TextColours {
    QString what;
    QColor text;
    QColor background;
};

// The text colours a control draws with and what they stand on.
QList<TextColours> coloursOf(const QWidget* widget) {
    // Colours come from the Active group, so results do not depend on which window has focus.
    const QPalette& palette = widget->palette();
    const auto colour = [&palette](QPalette::ColorRole role) {
        return palette.color(QPalette::Active, role);
    };
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        if (label->text().isEmpty())
            return {};
        // A label's text uses its foreground role and stands on its own background only when it
        // fills it.
        return {{"text", colour(label->foregroundRole()), colourBehind(label, true)}};
    }
    if (qobject_cast<const QPushButton*>(widget))
        return {{"text", colour(QPalette::ButtonText), colour(QPalette::Button)}};
    if (const auto* check = qobject_cast<const QCheckBox*>(widget))
        return {{"text", colour(QPalette::WindowText), colourBehind(check, false)}};
    if (const auto* group = qobject_cast<const QGroupBox*>(widget)) {
        if (group->title().isEmpty())
            return {};
        return {{"title", colour(QPalette::WindowText), colourBehind(group, true)}};
    }
    if (qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QComboBox*>(widget))
        return {{"text", colour(QPalette::Text), colour(QPalette::Base)}};
    if (qobject_cast<const QMenuBar*>(widget))
        return {{"entries", colour(QPalette::WindowText), colour(QPalette::Window)}};
    if (const auto* box = qobject_cast<const QAbstractScrollArea*>(widget)) {
        // A QScrollArea holds the window's contents and has no text of its own to judge.
        if (qobject_cast<const QScrollArea*>(box))
            return {};
        QList<TextColours> colours{{"text", colour(QPalette::Text), colour(QPalette::Base)}};
        if (qobject_cast<const QTextBrowser*>(box))
            colours.append({"links", colour(QPalette::Link), colour(QPalette::Base)});
        return colours;
    }
    return {};
}

bool isControl(const QWidget* widget) {
    // Labels count as controls only with a pointing-hand cursor, the mark of a clickable link
    // label.
    if (qobject_cast<const QScrollArea*>(widget))
        return false; // a window's contents, not a control
    if (qobject_cast<const QAbstractButton*>(widget) || qobject_cast<const QLineEdit*>(widget) ||
        qobject_cast<const QComboBox*>(widget) || qobject_cast<const QAbstractScrollArea*>(widget))
        return true;
    return qobject_cast<const QLabel*>(widget) &&
           widget->cursor().shape() == Qt::PointingHandCursor;
}

} // namespace

QStringList labelsCutOff(const QWidget& root) {
    QStringList cut;
    for (const QLabel* label : root.findChildren<QLabel*>()) {
        if (label->text().isEmpty() || !label->isVisibleTo(&root))
            continue;
        // Unlike labelCut, an unwrapped label here is judged on width only. The report names the
        // first 30 characters of its text.
        const bool inside = label->parentWidget()->rect().contains(label->geometry());
        const bool whole = label->wordWrap()
                               ? label->height() >= label->heightForWidth(label->width())
                               : label->width() >= label->sizeHint().width();
        if (!inside || !whole)
            cut.append(label->objectName() + ": " + label->text().left(30));
    }
    return cut;
}

QStringList textsCutOff(const QWidget& root) {
    QStringList cut;
    // Each widget gets the check of the first type it matches; widgets of other types are never
    // reported.
    for (const QWidget* widget : visibleControls(root)) {
        QString wrong;
        if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            if (!label->text().isEmpty())
                wrong = labelCut(label);
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
            wrong = buttonCut(button);
        } else if (const auto* group = qobject_cast<const QGroupBox*>(widget)) {
            wrong = groupTitleCut(group);
        } else if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) {
            wrong = lineEditCut(edit);
        } else if (const auto* list = qobject_cast<const QComboBox*>(widget)) {
            wrong = listCut(list);
        }
        if (!wrong.isEmpty())
            cut.append(nameOf(widget) + ": " + wrong);
    }
    return cut;
}

QStringList overlaps(const QWidget& root, const QList<Overlay>& overlays) {
    QStringList found;
    // The root and every visible control serve as parents, so siblings are compared at every
    // level, while widgets under different parents are never compared.
    QList<const QWidget*> parents{&root};
    for (const QWidget* widget : visibleControls(root))
        parents.append(widget);
    for (const QWidget* parent : parents) {
        QList<const QWidget*> children;
        // children() gives direct children only, so each pair of siblings is seen once, under
        // their common parent.
        for (const QObject* child : parent->children()) {
            const auto* widget = qobject_cast<const QWidget*>(child);
            if (widget && !widget->isWindow() && widget->isVisibleTo(&root))
                children.append(widget);
        }
        for (qsizetype i = 0; i < children.size(); ++i) {
            // Because j starts after i, each unordered pair is tested once. The overlay list is
            // therefore searched in both orders.
            for (qsizetype j = i + 1; j < children.size(); ++j) {
                const QWidget* a = children[i];
                const QWidget* b = children[j];
                // QRect::intersects needs a shared pixel, so rectangles that only touch at an edge
                // pass.
                if (!a->geometry().intersects(b->geometry()))
                    continue;
                const Overlay pair(a->objectName(), b->objectName());
                const Overlay reversed(b->objectName(), a->objectName());
                if (overlays.contains(pair) || overlays.contains(reversed))
                    continue;
                found.append(nameOf(a) + " " + rectText(a->geometry()) + " overlaps " + nameOf(b) +
                             " " + rectText(b->geometry()));
            }
        }
    }
    return found;
}

QStringList controlsNotReached(QWidget& window, const QList<Overlay>& overlays) {
    QStringList missed;
    for (QWidget* widget : visibleControls(window)) {
        if (!isControl(widget) || inOverlay(widget, overlays))
            continue;
        // A control inside another's scrolling part (a text box's scroll bar) is that one's.
        bool part = false;
        // Walking up to the window, each enclosing QScrollArea is scrolled to bring the control
        // into view before it is probed. Any other scrolling widget on the way makes the control
        // part of that widget, and it is skipped.
        for (QWidget* up = widget->parentWidget(); up && up != &window; up = up->parentWidget()) {
            if (auto* area = qobject_cast<QScrollArea*>(up))
                area->ensureWidgetVisible(widget, 0, 0);
            else if (qobject_cast<QAbstractScrollArea*>(up))
                part = true;
        }
        if (part)
            continue;
        QList<QPoint> points;
        if (qobject_cast<QAbstractButton*>(widget)) {
            // Buttons are probed at every pixel, so cover anywhere on them is caught; a 100x30
            // button makes 3000 probes. Other controls are probed only at their centre.
            for (int y = 0; y < widget->height(); ++y) {
                for (int x = 0; x < widget->width(); ++x)
                    points.append(QPoint(x, y));
            }
        } else {
            points.append(widget->rect().center());
        }
        for (const QPoint& point : points) {
            const QWidget* hit = window.childAt(widget->mapTo(&window, point));
            // A hit on a child of the control still counts as reaching it. The first miss is
            // reported and the remaining points are skipped.
            if (hit != widget && !widget->isAncestorOf(hit)) {
                missed.append(QString("%1 at %2,%3: %4")
                                  .arg(nameOf(widget))
                                  .arg(point.x())
                                  .arg(point.y())
                                  .arg(hit ? nameOf(hit) : QString("outside the window")));
                break;
            }
        }
    }
    return missed;
}

double contrastRatio(const QColor& one, const QColor& other) {
    const double a = luminance(one);
    const double b = luminance(other);
    // Black on white gives (1 + 0.05) / (0 + 0.05) = 21, and equal colours give 1; the order of
    // the arguments does not matter.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QStringList lowContrastTexts(const QWidget& root, const QStringList& exempt) {
    QStringList low;
    QList<QWidget*> widgets = visibleControls(root);
    for (const QWidget* widget : widgets) {
        // Disabled controls and names in exempt are skipped. Every remaining pair below 4.5 : 1 is
        // listed with two decimals.
        if (exempt.contains(widget->objectName()) || !widget->isEnabled())
            continue;
        for (const TextColours& colours : coloursOf(widget)) {
            const double ratio = contrastRatio(colours.text, colours.background);
            if (ratio < 4.5)
                low.append(QString("%1 %2: %3 on %4, %5 : 1")
                               .arg(nameOf(widget), colours.what, colours.text.name(),
                                    colours.background.name())
                               .arg(ratio, 0, 'f', 2));
        }
    }
    return low;
}

QStringList outsideScreen(const QWidget& window) {
    const QScreen* screen = window.screen();
    // A window without a screen cannot be placed, which is reported as one problem.
    if (!screen)
        return {"no screen"};
    const QRect available = screen->availableGeometry();
    const QRect frame = window.frameGeometry();
    // The frame includes the window decoration, and the available geometry excludes task bars and
    // panels, so the title bar must fit as well.
    if (available.contains(frame))
        return {};
    return {nameOf(&window) + ": frame " + rectText(frame) + " outside " + rectText(available)};
}

QStringList controlsAndFonts(const QWidget& root) {
    // Positions are relative to the central widget when there is one, else to the root.
    const QWidget* central = root.findChild<QWidget*>("centralwidget");
    if (!central)
        central = &root;
    QStringList lines;
    for (const QWidget* widget : central->findChildren<QWidget*>()) {
        // Unnamed widgets, Qt's internal qt_-prefixed children and popups that are windows of
        // their own are left out.
        if (widget->objectName().isEmpty() || widget->objectName().startsWith("qt_") ||
            widget->isWindow())
            continue;
        const QPoint at = widget->mapTo(central, QPoint(0, 0));
        const QFont font = widget->font();
        // Each line reads like "okButton 10,20 80x24 family 9pt bold underlined". The family is
        // the one QFontInfo resolves, and the last two words appear only when set.
        lines.append(QString("%1 %2,%3 %4 %5 %6pt%7%8")
                         .arg(nameOf(widget))
                         .arg(at.x())
                         .arg(at.y())
                         .arg(sizeText(widget->size()), QFontInfo(font).family())
                         .arg(font.pointSizeF())
                         .arg(font.bold() ? " bold" : "", font.underline() ? " underlined" : ""));
    }
    return lines;
}

} // namespace zuduze::test
