// The program's flat look, drawn by one small proxy over the platform's style: framed group
// boxes with bold titles set into the frame, line edits and drop-down lists with a one-pixel
// border that lights up with the focus, and rounded flat buttons. Colours come from each
// widget's palette (set by the window), so that the same style serves every colour scheme. The
// menu bars' overflow arrows are read only when they are drawn (DeferredIcon.h).
#pragma once

#include <QProxyStyle>

class QWidget;

namespace zuduze {

class FlatStyle final : public QProxyStyle {
    Q_OBJECT
public:
    // Draws the controls of `window` flat, making this the application's style if it is not
    // yet; give it before the window's controls are made. Windows not given keep the platform's
    // look.
    static void applyTo(QWidget* window);
    // Draws `widget` the platform's way although its window is flat (the exit screen's buttons
    // and boxes, which keep the desktop's look).
    static void drawDesktopWay(QWidget* widget);

    explicit FlatStyle(const QString& baseStyle);

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget = nullptr) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                         SubControl subControl, const QWidget* widget = nullptr) const override;
    QRect subElementRect(SubElement element, const QStyleOption* option,
                         const QWidget* widget = nullptr) const override;
    int styleHint(StyleHint hint, const QStyleOption* option = nullptr,
                  const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;
    void polish(QWidget* widget) override;
    using QProxyStyle::polish;

private:
    void drawDropDownList(const QStyleOptionComplex* option, QPainter* painter,
                          const QWidget* widget) const;

    static bool isFlat(const QWidget* widget);
};

} // namespace zuduze
