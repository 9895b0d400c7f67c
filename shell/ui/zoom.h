#pragma once

#include <QFont>
#include <QObject>

class QWidget;

// The zoom of the windows: every length of the layout (the twips of twipsToPixels), every
// font size (the interface font) and every grid row height is multiplied by one factor.
// Windows place their controls in twips through the functions below, which keep the
// twips, so that a new zoom lays every open window and dialog out again at once.
double zoomFactor();
// Sets the factor and lays out again every open window and dialog of the program.
void setZoomFactor(double zoom);

// The control's place in twips, set now and again at every new zoom.
void setTwipsGeometry(QWidget* widget, int left, int top, int width, int height);
void setTwipsFixedSize(QWidget* widget, int width, int height);
void setTwipsFixedWidth(QWidget* widget, int width);
// A width or height of 0 leaves that way free.
void setTwipsMinimumSize(QWidget* widget, int width, int height);

// Gives `widget` the font `atOne`, whose point size is its size at zoom 1; a new zoom
// sizes it again. The one way windows set a font of their own.
void setInterfaceFont(QWidget* widget, const QFont& atOne);

// Tells the widgets with rules of their own (grids, the container) that the zoom
// changed, after the fonts and the twips places have been set again.
class ZoomNotifier : public QObject {
    Q_OBJECT
Q_SIGNALS:
    void zoomChanged(double zoom);
};
ZoomNotifier& zoomNotifier();
