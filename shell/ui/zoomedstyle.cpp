#include "zoomedstyle.h"

#include <algorithm>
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
            return static_cast<int>(std::lround(atOne * zoomFactor()));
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
        size.setWidth(std::max(size.width(), static_cast<int>(std::lround(least * zoomFactor()))));
    }
    return size;
}
