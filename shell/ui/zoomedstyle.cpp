/*
 * Multiplies eight indicator, label spacing and scroll bar metrics of the base style by
 * zoomFactor(), read afresh at each call, and passes the other metrics through unchanged.
 */
#include "zoomedstyle.h"

#include <cmath>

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
            // Rounds to the nearest pixel: 13 at zoom 1.5 is 19.5 and gives 20.
            return static_cast<int>(std::lround(atOne * zoomFactor()));
        default:
            return atOne;
    }
}
