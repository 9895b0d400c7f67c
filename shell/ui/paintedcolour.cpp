/*
 * Sets a background colour in a widget's palette along with a text colour chosen by the brightness
 * of that background.
 */
#include "paintedcolour.h"

#include <QWidget>

namespace {

// Base and AlternateBase both fall to the default, as Text is drawn on either.
QPalette::ColorRole textRoleOn(QPalette::ColorRole background) {
    switch (background) {
        case QPalette::Window:
            return QPalette::WindowText;
        case QPalette::Button:
            return QPalette::ButtonText;
        default:
            return QPalette::Text;
    }
}

// The text colour that reads on `background`: black on light colours, white on dark ones.
QColor textColourOn(const QColor& background) {
    // Rec. 601 weights: the eye sees green brightest, blue darkest.
    const double brightness =
        0.299 * background.redF() + 0.587 * background.greenF() + 0.114 * background.blueF();
    // Yellow (255, 255, 0) gives 0.299 + 0.587 = 0.886 and so black text; blue (0, 0, 255) gives
    // 0.114 and so white.
    return brightness >= 0.5 ? QColor(Qt::black) : QColor(Qt::white);
}

}  // namespace

void setPaintedColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    const QColor text = textColourOn(colour);
    const QPalette::ColorRole textRole = textRoleOn(role);
    palette.setColor(textRole, text);
    // Must follow the call above, which sets the role for all colour groups and would overwrite
    // this grey.
    palette.setColor(QPalette::Disabled, textRole,
                     text == QColor(Qt::black) ? QColor(96, 96, 96) : QColor(200, 200, 200));
    // Placeholder text is drawn where Text is, so window and button backgrounds leave it alone.
    if (textRole == QPalette::Text) {
        palette.setColor(QPalette::PlaceholderText,
                         text == QColor(Qt::black) ? QColor(96, 96, 96) : QColor(200, 200, 200));
    }
    widget->setPalette(palette);
}
