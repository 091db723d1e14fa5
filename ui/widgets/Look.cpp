/*
 * Gives widgets either the flat windows' fonts and palette colours or the desktop's own font and
 * colours, for the parts that keep the desktop's look. setColours underlies the flat looks: it
 * edits a copy of the widget's palette role by role and sets it back, so roles not named keep
 * their values. The desktop variants build a palette from the application's palette for the
 * widget, in which every colour role of the Active, Inactive and Disabled groups is set
 * explicitly.
 */
#include "ui/widgets/Look.h"

#include "ui/widgets/FlatStyle.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QPushButton>
#include <QScrollBar>
#include <QWidget>

namespace zuduze {

void prepareFlatWindow(QWidget* window, const QColor& background) {
    window->setFont(interfaceFont());
    setColours(window, {{QPalette::Window, background}});
    FlatStyle::applyTo(window);
}

void setFlatButtonLook(QPushButton* button) {
    button->setFont(buttonFont());
    setColours(button, {{QPalette::Button, colours::buttonFace},
                        {QPalette::ButtonText, colours::black},
                        {QPalette::Light, colours::buttonHover},
                        {QPalette::Dark, colours::buttonPressed},
                        {QPalette::Shadow, colours::buttonBorder}});
}

void setTextBoxLook(QAbstractScrollArea* box) {
    box->setFrameShape(QFrame::StyledPanel);
    setColours(box, {{QPalette::Base, colours::khaki},
                     {QPalette::Text, colours::black},
                     {QPalette::Link, colours::link},
                     {QPalette::LinkVisited, colours::link},
                     {QPalette::Mid, colours::frame},
                     {QPalette::Highlight, colours::purple},
                     {QPalette::HighlightedText, colours::white}});
    // Its scroll bar keeps the desktop's colours, every one of them: the window's would tint its
    // outlines.
    keepDesktopLook(box->verticalScrollBar());
}

void setColours(QWidget* widget,
                std::initializer_list<std::pair<QPalette::ColorRole, QColor>> roles,
                bool fillBackground) {
    // Starts from the widget's current palette so that roles missing from `roles` stay as they
    // were; a role listed twice ends with its last colour.
    QPalette palette = widget->palette();
    for (const auto& [role, color] : roles)
        palette.setColor(role, color);
    widget->setPalette(palette);
    // Always set, so a widget that filled its background from an earlier call stops doing so when
    // called with the default false.
    widget->setAutoFillBackground(fillBackground);
}

namespace {

// Every role of the desktop's palette set, so that none comes from the window.
QPalette desktopPalette(const QWidget* widget) {
    QPalette desktop = QApplication::palette(widget);
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
        const auto colorRole = static_cast<QPalette::ColorRole>(role);
        for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            desktop.setColor(group, colorRole, desktop.color(group, colorRole));
    }
    return desktop;
}

} // namespace

void keepDesktopLook(QWidget* widget) {
    widget->setFont(QApplication::font(widget));
    widget->setPalette(desktopPalette(widget));
}

void keepDesktopColours(QWidget* widget, const FontSpec& spec) {
    widget->setFont(fontFor(spec));
    widget->setPalette(desktopPalette(widget));
    FlatStyle::drawDesktopWay(widget);
}

} // namespace zuduze
