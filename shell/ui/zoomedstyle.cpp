/*
 * Wraps another style and scales by zoomFactor() what that style would leave at its size for zoom
 * 1. The measuring overrides ask the base style first and correct its answer; the drawing
 * overrides hand it a copy of the option whose font metrics claim a higher resolution. Both sides
 * read the same factor, so the room measured and the marks painted grow together. At zoom 1 the
 * base style's results pass through unchanged.
 */
#include "zoomedstyle.h"

#include <QApplication>
#include <QImage>
#include <QStyleOption>
#include <algorithm>
#include <cmath>

#include "sharedpalettes.h"
#include "zoom.h"

namespace {

// Rounds to the nearest pixel: 13 at a zoom of 1.5 is 19.5 and gives 20.
int zoomed(int atOne) { return static_cast<int>(std::lround(atOne * zoomFactor())); }

// Styles size their arrow marks by the screen's resolution, which they read from the
// option's font metrics, and give them a fixed most size: metrics at a resolution
// multiplied by the zoom let the marks grow with the zoom as the rest does.
template <typename Option>
Option zoomedMarks(const Option& option, const QWidget* widget) {
    // The caller's option is const, so the new metrics go into a copy. Option decides which fields
    // are copied, which is why callers cast to the combo box or slider type first.
    Option copy(option);
    const double dpi = option.fontMetrics.fontDpi() * zoomFactor();
    // Nothing is painted on this image; it only carries the resolution that the metrics below are
    // built for.
    QImage device(1, 1, QImage::Format_ARGB32);
    // QImage keeps its resolution in dots per metre, and an inch is 0.0254 m: 96 dpi at zoom 2 is
    // 192 dpi, which gives 7559.
    const int dotsPerMeter = static_cast<int>(std::lround(dpi / 0.0254));
    device.setDotsPerMeterX(dotsPerMeter);
    device.setDotsPerMeterY(dotsPerMeter);
    copy.fontMetrics =
        QFontMetrics(widget != nullptr ? widget->font() : QApplication::font(), &device);
    return copy;
}

}  // namespace

int ZoomedStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                             const QWidget* widget) const {
    const int atOne = QProxyStyle::pixelMetric(metric, option, widget);
    switch (metric) {
        case PM_ExclusiveIndicatorWidth:
        case PM_ExclusiveIndicatorHeight:
        case PM_RadioButtonLabelSpacing:
        case PM_IndicatorWidth:
        case PM_IndicatorHeight:
        case PM_CheckBoxLabelSpacing:
        case PM_ScrollBarExtent:
        case PM_ScrollBarSliderMin:
            return zoomed(atOne);
        default:
            return atOne;
    }
}

QSize ZoomedStyle::sizeFromContents(ContentsType type, const QStyleOption* option,
                                    const QSize& contents, const QWidget* widget) const {
    QSize size = QProxyStyle::sizeFromContents(type, option, contents, widget);
    if (type == CT_PushButton && zoomFactor() != 1.0) {
        // A style may give a button with a caption a least width in pixels (Fusion: 80),
        // which a short caption never reaches at any zoom: it grows as the caption does.
        const int least =
            QProxyStyle::sizeFromContents(type, option, QSize(0, contents.height()), widget)
                .width();
        // The call with no content width yields the least width alone. If that is 80, a zoom of
        // 1.5 makes it 120, while a caption that already needs 150 keeps its 150.
        size.setWidth(std::max(size.width(), static_cast<int>(std::lround(least * zoomFactor()))));
    }
    return size;
}

QRect ZoomedStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                                  SubControl sub, const QWidget* widget) const {
    QRect rect = QProxyStyle::subControlRect(control, option, sub, widget);
    // The null check must stay ahead of the reads of option->rect and option->direction below.
    if (control != CC_ComboBox || zoomFactor() == 1.0 || option == nullptr) return rect;
    // The arrow's button at the right end widens with the zoom; the text before it gives
    // up that room.
    const QRect arrow = QProxyStyle::subControlRect(control, option, SC_ComboBoxArrow, widget);
    // The growth is held to a third of the box so that text keeps some room: an arrow of 20 at
    // zoom 2 asks for 20 more, but a box 45 wide grants 15.
    const int extra = std::min(zoomed(arrow.width()) - arrow.width(), option->rect.width() / 3);
    // A zoom below 1 gives a negative difference, so the arrow is never made narrower than the
    // base style has it.
    if (extra <= 0) return rect;
    const bool leftToRight = option->direction != Qt::RightToLeft;
    if (sub == SC_ComboBoxArrow) {
        leftToRight ? rect.setLeft(rect.left() - extra) : rect.setRight(rect.right() + extra);
    } else if (sub == SC_ComboBoxEditField) {
        // The text field gives up exactly what the arrow gains, on the same side, so the two do
        // not overlap.
        leftToRight ? rect.setRight(rect.right() - extra) : rect.setLeft(rect.left() + extra);
    }
    return rect;
}

void ZoomedStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                     QPainter* painter, const QWidget* widget) const {
    // Comes before zoomedMarks copies the option, so the copy holds whatever palette this call
    // leaves.
    shareOptionPalette(option);
    if (zoomFactor() != 1.0) {
        if (const auto* combo = qstyleoption_cast<const QStyleOptionComboBox*>(option)) {
            const QStyleOptionComboBox zoomedCombo = zoomedMarks(*combo, widget);
            QProxyStyle::drawComplexControl(control, &zoomedCombo, painter, widget);
            return;
        }
        // Sliders use this option type too, so the control is checked as well.
        if (const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(option);
            slider != nullptr && control == CC_ScrollBar) {
            const QStyleOptionSlider zoomedSlider = zoomedMarks(*slider, widget);
            QProxyStyle::drawComplexControl(control, &zoomedSlider, painter, widget);
            return;
        }
    }
    QProxyStyle::drawComplexControl(control, option, painter, widget);
}

void ZoomedStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                QPainter* painter, const QWidget* widget) const {
    shareOptionPalette(option);
    const bool arrow = element == PE_IndicatorArrowDown || element == PE_IndicatorArrowUp ||
                       element == PE_IndicatorArrowLeft || element == PE_IndicatorArrowRight;
    if (arrow && option != nullptr && zoomFactor() != 1.0) {
        const QStyleOption zoomedOption = zoomedMarks(*option, widget);
        QProxyStyle::drawPrimitive(element, &zoomedOption, painter, widget);
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void ZoomedStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                              const QWidget* widget) const {
    shareOptionPalette(option);
    QProxyStyle::drawControl(element, option, painter, widget);
}
