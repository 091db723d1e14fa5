#include "ui/widgets/FlatStyle.h"

#include "ui/widgets/DeferredIcon.h"
#include "ui/widgets/EighthArc.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QStyleOption>

#include <cmath>

namespace zuduze {

namespace {

// Space above a group box's frame, where its title sits, and the title's place along it.
constexpr int kGroupTitleTop = 7;
constexpr int kGroupTitleLeft = 6;
constexpr int kGroupTitlePadding = 3;
// A panel (a group box filled with its own colour): its title inside its square border.
constexpr int kPanelTitleTop = 2;
constexpr int kPanelTitleLeft = 7;
constexpr int kPanelTitlePadding = 2;
constexpr qreal kCornerRadius = 3;
// A drop-down list's arrow box, and the space before its text.
constexpr int kArrowBoxWidth = 16;
constexpr int kListTextIndent = 2;

// A border of `width` pixels drawn inside `rect`, its corners rounded, over `fill` when it has
// one. Drawn the way Qt's style sheets draw such a border, so that the windows look as they did
// when they had one, to the pixel: the fill is the shape the border's middle line encloses; each
// side is a plain band between the corners, and each corner two eighths of a circle, one drawn
// with each side it joins, all smoothed.
void drawRoundedBorder(QPainter* painter, const QRect& rect, const QColor& color, int width,
                       const QBrush& fill) {
    const QRectF box(rect);
    const qreal r = kCornerRadius;
    const qreal w = width;
    const qreal left = box.left(), top = box.top(), right = box.right(), bottom = box.bottom();
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    if (fill.style() != Qt::NoBrush) {
        const qreal arc = 2 * r - w;
        const qreal middleTop = top + w / 2, middleRight = right - w / 2;
        const qreal middleBottom = bottom - w / 2, middleLeft = left + w / 2;
        // The two left corners start on whole pixels, as the style sheets place them.
        const qreal wholeHalf = w / 2;
        QPainterPath shape;
        shape.moveTo(left + r, middleTop);
        shape.lineTo(right - r, middleTop);
        shape.arcTo(middleRight - 2 * r + w, middleTop, arc, arc, 90, -90);
        shape.lineTo(middleRight, bottom - r);
        shape.arcTo(middleRight - 2 * r + w, middleBottom - 2 * r + w, arc, arc, 0, -90);
        shape.lineTo(left + r, middleBottom);
        shape.arcTo(middleLeft, bottom - 2 * r + wholeHalf, arc, arc, 270, -90);
        shape.lineTo(middleLeft, top + r);
        shape.arcTo(middleLeft, top + wholeHalf, arc, arc, 180, -90);
        shape.closeSubpath();
        painter->fillPath(shape, fill);
    }
    const QRectF bottomBand(left + r, bottom - w, right - left - 2 * r, w);
    const QRectF rightBand(right - w, top + r, w, bottom - top - 2 * r);
    const QRectF leftBand(left, top + r, w, bottom - top - 2 * r);
    const QRectF topBand(left + r, top, right - left - 2 * r, w);
    QPen pen(color, w, Qt::SolidLine, Qt::SquareCap);
    const qreal side = 2 * r - w;
    const auto corner = [&](qreal x, qreal y, int startEighths, int turn) {
        const QRectF circle(x, y, side, side);
        // A one-pixel corner is built without trigonometry (see eighthArc), which keeps the
        // maths library's tables out of memory at start. A wider pen's square caps end exactly
        // on pixel edges, where Qt's own rounding of the arc decides which pixel they touch, so
        // those corners are left to Qt.
        if (width == 1) {
            painter->strokePath(eighthArc(circle, startEighths, turn), pen);
        } else {
            painter->setPen(pen);
            painter->setBrush(Qt::NoBrush);
            painter->drawArc(circle, startEighths * 45 * 16, turn * 45 * 16);
        }
    };
    const auto band = [&](const QRectF& part) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(color);
        painter->drawRect(part);
    };
    const qreal h = w / 2;
    band(bottomBand);
    corner(bottomBand.left() - r + h, bottom - 2 * r + h, -2, -1);
    corner(bottomBand.right() - r + h, bottom - 2 * r + h, -2, 1);
    band(rightBand);
    corner(right - 2 * r + h, rightBand.top() - r + h, 1, -1);
    corner(right - 2 * r + h, rightBand.bottom() - r + h, 7, 1);
    band(leftBand);
    corner(left + h, leftBand.top() - r + h, 3, 1);
    corner(left + h, leftBand.bottom() - r + h, 4, 1);
    band(topBand);
    corner(topBand.left() - r + h, top + h, 3, -1);
    corner(topBand.right() - r + h, top + h, 1, 1);
    painter->restore();
}

// Group box titles are bold, their contents not.
QFont titleFont(const QWidget* widget) {
    QFont font = widget ? widget->font() : QFont();
    font.setBold(true);
    return font;
}

// A group box that fills its background with its own colour (the exit screen's panels) is a
// panel: a square border, its title inside at the top left. One on its parent's background has
// its title set into its rounded frame.
bool isPanel(const QWidget* widget) {
    return widget && widget->autoFillBackground();
}

int titlePadding(const QWidget* widget) {
    return isPanel(widget) ? kPanelTitlePadding : kGroupTitlePadding;
}

// The title's box: the text as written, with a space after it (in a frame, unless it holds an
// ampersand), measured as Qt's style sheets measure it, so that titles sit where they always
// have.
QRect groupTitleRect(const QStyleOptionGroupBox* box, const QWidget* widget) {
    const QFontMetrics metrics(titleFont(widget));
    if (isPanel(widget)) {
        const int width = metrics.size(Qt::TextShowMnemonic, box->text + QLatin1Char(' ')).width();
        return QRect(box->rect.topLeft() + QPoint(kPanelTitleLeft, kPanelTitleTop),
                     QSize(width + 2 * kPanelTitlePadding, metrics.height()));
    }
    int width = metrics.boundingRect(QRect(), 0, box->text).width();
    if (!box->text.contains(QLatin1Char('&')))
        width += metrics.horizontalAdvance(QLatin1Char(' '));
    return QRect(box->rect.left() + kGroupTitleLeft, box->rect.top(),
                 width + 2 * kGroupTitlePadding, metrics.height());
}

// The windows whose controls are drawn flat. The style asks for every control it draws, so the
// answer must be quick: a lookup by address rather than a property read by name.
QSet<const QWidget*>& flatWindows() {
    static QSet<const QWidget*> windows;
    return windows;
}

// The controls of flat windows that are drawn the platform's way all the same.
QSet<const QWidget*>& desktopWayWidgets() {
    static QSet<const QWidget*> widgets;
    return widgets;
}

} // namespace

FlatStyle::FlatStyle(const QString& baseStyle) : QProxyStyle(baseStyle) {}

void FlatStyle::applyTo(QWidget* window) {
    // One style for the whole application, so that no widget is told of a style change: it
    // draws the platform's way every window that is not marked.
    // Over the style in use, the platform's or the one asked for with -style.
    if (!qobject_cast<FlatStyle*>(QApplication::style()))
        QApplication::setStyle(new FlatStyle(QApplication::style()->name()));
    if (!flatWindows().contains(window)) {
        flatWindows().insert(window);
        QObject::connect(window, &QObject::destroyed, [window] { flatWindows().remove(window); });
    }
}

void FlatStyle::drawDesktopWay(QWidget* widget) {
    if (!desktopWayWidgets().contains(widget)) {
        desktopWayWidgets().insert(widget);
        QObject::connect(widget, &QObject::destroyed,
                         [widget] { desktopWayWidgets().remove(widget); });
    }
}

bool FlatStyle::isFlat(const QWidget* widget) {
    return widget && flatWindows().contains(widget->window()) &&
           !desktopWayWidgets().contains(widget);
}

QIcon FlatStyle::standardIcon(StandardPixmap icon, const QStyleOption* option,
                              const QWidget* widget) const {
    if (icon != SP_ToolBarHorizontalExtensionButton && icon != SP_ToolBarVerticalExtensionButton)
        return QProxyStyle::standardIcon(icon, option, widget);
    // The overflow arrows every menu bar asks for when it is made, and seldom shows: the base
    // style's own, read when first drawn (deferredIcon says why).
    const Qt::LayoutDirection direction =
        option ? option->direction : QGuiApplication::layoutDirection();
    const QPointer<QStyle> base = baseStyle();
    return deferredIcon([base, icon, direction] {
        QStyleOption option;
        option.direction = direction;
        return base ? base->standardIcon(icon, &option) : QIcon();
    });
}

int FlatStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                           const QWidget* widget) const {
    if (isFlat(widget) && metric == PM_DefaultFrameWidth &&
        (qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QFrame*>(widget)))
        return 1;
    return QProxyStyle::pixelMetric(metric, option, widget);
}

void FlatStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                              QPainter* painter, const QWidget* widget) const {
    if (!isFlat(widget))
        return QProxyStyle::drawPrimitive(element, option, painter, widget);
    switch (element) {
    case PE_PanelLineEdit: {
        painter->fillRect(option->rect, option->palette.base());
        const bool focused = option->state & State_HasFocus;
        painter->save();
        painter->setPen(focused ? option->palette.text().color() : option->palette.mid().color());
        painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
        painter->restore();
        return;
    }
    case PE_FrameLineEdit:
    case PE_FrameGroupBox:
        return;
    case PE_Frame:
        // A framed panel: one rounded pixel; a text box: one square pixel.
        if (qobject_cast<const QAbstractScrollArea*>(widget)) {
            painter->save();
            painter->setPen(option->palette.mid().color());
            painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
            painter->restore();
        } else {
            drawRoundedBorder(painter, option->rect, option->palette.mid().color(), 1, Qt::NoBrush);
        }
        return;
    case PE_FrameFocusRect:
        // The focus shows in the control's own border.
        if (qobject_cast<const QPushButton*>(widget))
            return;
        break;
    case PE_PanelButtonCommand: {
        const bool focused = option->state & State_HasFocus;
        QBrush fill = option->palette.button();
        if (option->state & (State_Sunken | State_On))
            fill = option->palette.dark();
        else if ((option->state & State_MouseOver) && (option->state & State_Enabled))
            fill = option->palette.light();
        drawRoundedBorder(painter, option->rect,
                          focused ? option->palette.buttonText().color()
                                  : option->palette.shadow().color(),
                          focused ? 2 : 1, fill);
        return;
    }
    default:
        break;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void FlatStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                            const QWidget* widget) const {
    if (isFlat(widget) && element == CE_PushButtonBevel)
        return drawPrimitive(PE_PanelButtonCommand, option, painter, widget);
    const auto* list = qstyleoption_cast<const QStyleOptionComboBox*>(option);
    if (isFlat(widget) && element == CE_ComboBoxLabel && list && !list->editable &&
        list->currentIcon.isNull()) {
        // The entry shown in a drop-down list, one pixel in from its field, and cut off where the
        // field begins: a letter that reaches back (the hook of a J) stops at the field's edge.
        const QRect field =
            proxy()->subControlRect(CC_ComboBox, list, SC_ComboBoxEditField, widget);
        painter->save();
        painter->setClipRect(field.adjusted(1, 0, 0, 0));
        proxy()->drawItemText(painter, field.adjusted(1, 0, -1, 0),
                              visualAlignment(list->direction, Qt::AlignLeft | Qt::AlignVCenter),
                              list->palette, list->state & State_Enabled, list->currentText);
        painter->restore();
        return;
    }
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (isFlat(widget) && element == CE_MenuItem && item &&
        qobject_cast<const QComboBox*>(widget)) {
        // An entry of a drop-down list's popup, in the list's own colours: the popup is a
        // window of its own and does not take the list's palette.
        QStyleOptionMenuItem entry = *item;
        const QPalette& colours = widget->palette();
        for (const QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button})
            entry.palette.setColor(role, colours.base().color());
        for (const QPalette::ColorRole role :
             {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            entry.palette.setColor(role, colours.text().color());
        entry.palette.setColor(QPalette::Highlight, colours.highlight().color());
        entry.palette.setColor(QPalette::HighlightedText, colours.highlightedText().color());
        painter->fillRect(entry.rect, colours.base());
        return QProxyStyle::drawControl(element, &entry, painter, widget);
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

void FlatStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                   QPainter* painter, const QWidget* widget) const {
    if (isFlat(widget) && control == CC_ComboBox)
        return drawDropDownList(option, painter, widget);
    const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
    if (!isFlat(widget) || control != CC_GroupBox || !box)
        return QProxyStyle::drawComplexControl(control, option, painter, widget);
    const QRect title = groupTitleRect(box, widget);
    const int padding = titlePadding(widget);
    painter->save();
    if (isPanel(widget)) {
        painter->setPen(box->palette.mid().color());
        painter->drawRect(box->rect.adjusted(0, 0, -1, -1));
    } else {
        // The frame stops either side of the title.
        const QRect frame = subControlRect(CC_GroupBox, option, SC_GroupBoxFrame, widget);
        painter->setClipRegion(QRegion(box->rect) - QRegion(title));
        drawRoundedBorder(painter, frame, box->palette.mid().color(), 1, Qt::NoBrush);
        painter->setClipping(false);
    }
    painter->setFont(titleFont(widget));
    proxy()->drawItemText(painter, title.adjusted(padding, 0, -padding, 0),
                          Qt::AlignCenter | Qt::TextShowMnemonic, box->palette,
                          box->state & State_Enabled, box->text, QPalette::WindowText);
    painter->restore();
}

// A drop-down list: a one-pixel border like a line edit's, and the arrow in a raised box at the
// right.
void FlatStyle::drawDropDownList(const QStyleOptionComplex* option, QPainter* painter,
                                 const QWidget* widget) const {
    const QColor base = option->palette.base().color();
    painter->save();
    painter->fillRect(option->rect, base);
    painter->setPen((option->state & State_HasFocus) ? option->palette.text().color()
                                                     : option->palette.mid().color());
    painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
    if (option->subControls & SC_ComboBoxArrow) {
        const QRect box = subControlRect(CC_ComboBox, option, SC_ComboBoxArrow, widget);
        // Raised: lit from the top left, two shades of shadow at the bottom right.
        painter->setPen(base.lighter(115));
        painter->drawLine(box.left() + 1, box.top() + 1, box.right() - 2, box.top() + 1);
        painter->drawLine(box.left() + 1, box.top() + 1, box.left() + 1, box.bottom() - 2);
        painter->setPen(base.darker(150));
        painter->drawLine(box.left() + 1, box.bottom() - 1, box.right() - 1, box.bottom() - 1);
        painter->drawLine(box.right() - 1, box.top() + 1, box.right() - 1, box.bottom() - 1);
        painter->setPen(base.darker(300));
        painter->drawLine(box.left(), box.bottom(), box.right(), box.bottom());
        painter->drawLine(box.right(), box.top(), box.right(), box.bottom());
        QStyleOption arrow = *option;
        arrow.rect = box.adjusted(2, 2, -2, -2);
        arrow.palette.setColor(QPalette::WindowText, option->palette.text().color());
        arrow.palette.setColor(QPalette::ButtonText, option->palette.text().color());
        QProxyStyle::drawPrimitive(PE_IndicatorArrowDown, &arrow, painter, widget);
    }
    painter->restore();
}

QRect FlatStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                                SubControl subControl, const QWidget* widget) const {
    if (isFlat(widget) && control == CC_ComboBox) {
        const QRect inside = option->rect.adjusted(1, 1, -1, -1);
        switch (subControl) {
        case SC_ComboBoxFrame:
            return option->rect;
        case SC_ComboBoxArrow:
            return QRect(inside.right() - kArrowBoxWidth + 1, inside.top(), kArrowBoxWidth,
                         inside.height());
        case SC_ComboBoxEditField:
            return inside.adjusted(kListTextIndent, 0, -kArrowBoxWidth, 0);
        default:
            break;
        }
    }
    const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
    if (!isFlat(widget) || control != CC_GroupBox || !box)
        return QProxyStyle::subControlRect(control, option, subControl, widget);
    const QRect frame = isPanel(widget) ? box->rect : box->rect.adjusted(0, kGroupTitleTop, 0, 0);
    switch (subControl) {
    case SC_GroupBoxFrame:
        return frame;
    case SC_GroupBoxContents:
        return frame.adjusted(1, 1, -1, -1);
    case SC_GroupBoxLabel: {
        const int padding = titlePadding(widget);
        return groupTitleRect(box, widget).adjusted(padding, 0, -padding, 0);
    }
    case SC_GroupBoxCheckBox:
        return {};
    default:
        return QProxyStyle::subControlRect(control, option, subControl, widget);
    }
}

QRect FlatStyle::subElementRect(SubElement element, const QStyleOption* option,
                                const QWidget* widget) const {
    if (isFlat(widget) && element == SE_PushButtonContents)
        return option->rect.adjusted(1, 1, -1, -1);
    if (isFlat(widget) && element == SE_PushButtonFocusRect)
        return option->rect;
    return QProxyStyle::subElementRect(element, option, widget);
}

int FlatStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                         QStyleHintReturn* returnData) const {
    // A drop-down list opens as a few rows that scroll (as many as the list allows), not as a
    // column of every entry from the top of the screen to the bottom.
    if (hint == SH_ComboBox_Popup && isFlat(widget))
        return 0;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

void FlatStyle::polish(QWidget* widget) {
    QProxyStyle::polish(widget);
    if (isFlat(widget) && qobject_cast<QPushButton*>(widget))
        widget->setAttribute(Qt::WA_Hover); // the button lightens under the pointer
}

} // namespace zuduze
