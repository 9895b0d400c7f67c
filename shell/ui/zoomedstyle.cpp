#include "zoomedstyle.h"

#include <QStyleOption>
#include <cmath>

#include "sharedpalettes.h"
#include "zoom.h"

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
            return static_cast<int>(std::lround(atOne * zoomFactor()));
        default:
            return atOne;
    }
}

void ZoomedStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                QPainter* painter, const QWidget* widget) const {
    shareOptionPalette(option);
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void ZoomedStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                              const QWidget* widget) const {
    shareOptionPalette(option);
    QProxyStyle::drawControl(element, option, painter, widget);
}

void ZoomedStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                     QPainter* painter, const QWidget* widget) const {
    shareOptionPalette(option);
    QProxyStyle::drawComplexControl(control, option, painter, widget);
}
