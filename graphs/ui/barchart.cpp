#include "barchart.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QStackedLayout>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "accessiblename.h"
#include "bars3dpicture.h"
#include "chartcolours.h"
#include "zoom.h"

// Shows the picture of the three-dimensional bars, or says why there is none.
class PicturePane : public QWidget {
public:
    explicit PicturePane(QWidget* parent = nullptr) : QWidget(parent) {}
    void setPicture(const QImage& picture) {
        mPicture = picture;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        if (mPicture.isNull()) return;
        QPainter painter(this);
        painter.drawImage(rect(), mPicture);
    }

private:
    QImage mPicture;
};

namespace {

// Lines across the two-dimensional chart before nice numbers are chosen for its axis.
constexpr int kValueTicks = 5;

// The lowest and highest value the value axis shows: from 0 (or a lower value) to a
// little above the highest bar; never an empty range.
std::pair<double, double> valueRange(const std::vector<double>& values) {
    double low = 0;
    double high = 0;
    for (const double v : values) {
        low = std::min(low, v);
        high = std::max(high, v);
    }
    if (high - low <= 0) high = low + 1;
    return {low, high};
}

// The category axis keeps one category per text, but two bars may carry the same label
// (a one-year savings table): a later copy gets invisible zero-width marks so that it is
// a category of its own and reads the same.
QStringList distinctLabels(const QStringList& labels) {
    QStringList distinct;
    for (const QString& label : labels) {
        QString text = label;
        while (distinct.contains(text)) text += QChar(0x200B);
        distinct.append(text);
    }
    return distinct;
}

QString spokenValues(const ChartPoints& points) {
    QStringList parts;
    for (qsizetype i = 0; i < points.labels.size(); ++i) {
        parts.append(QStringLiteral("%1: %2")
                         .arg(points.labels[i])
                         .arg(points.values[static_cast<size_t>(i)], 0, 'f', 2));
    }
    return parts.join(QStringLiteral(", "));
}

}  // namespace

BarChart::BarChart(QWidget* parent)
    : QWidget(parent),
      mStack(new QStackedLayout(this)),
      mView(new QChartView),
      mChart(new QChart),
      mSet(new QBarSet(QString())),
      mLabels(new QBarCategoryAxis),
      mValues(new QValueAxis),
      mPage3D(new PicturePane),
      mBars3D(std::make_unique<Bars3DPicture>()) {
    mChart->legend()->hide();
    mChart->setAnimationOptions(QChart::NoAnimation);
    mChart->setBackgroundPen(Qt::NoPen);
    mChart->setBackgroundRoundness(0);
    mChart->setPlotAreaBackgroundVisible(true);
    auto* series = new QBarSeries;
    series->append(mSet);
    series->setBarWidth(0.7);
    mChart->addSeries(series);
    mChart->addAxis(mLabels, Qt::AlignBottom);
    mChart->addAxis(mValues, Qt::AlignLeft);
    series->attachAxis(mLabels);
    series->attachAxis(mValues);
    mLabels->setGridLineVisible(false);
    applyZoom();
    connect(&zoomNotifier(), &ZoomNotifier::zoomChanged, this, &BarChart::applyZoom);
    mLabels->setTruncateLabels(false);
    mValues->setLabelFormat(QStringLiteral("%.0f"));
    // Amounts on the value axis are grouped as the user's locale groups them.
    mChart->setLocale(QLocale());
    mChart->setLocalizeNumbers(true);
    for (QAbstractAxis* axis :
         {static_cast<QAbstractAxis*>(mLabels), static_cast<QAbstractAxis*>(mValues)}) {
        axis->setTitleVisible(false);
    }
    // The view comes with a chart of its own, which it gives up but does not delete.
    std::unique_ptr<QChart> unused(mView->chart());
    mView->setChart(mChart);
    mView->setRenderHint(QPainter::Antialiasing);
    mView->setFrameShape(QFrame::NoFrame);
    mView->setFocusPolicy(Qt::NoFocus);
    // The view gives its drawing area the focus; nothing in the chart takes keys.
    mView->viewport()->setFocusPolicy(Qt::NoFocus);
    mView->setObjectName(QStringLiteral("Graph1Bars2D"));
    mPage3D->setObjectName(QStringLiteral("Graph1Bars3D"));
    mStack->addWidget(mView);
    mStack->addWidget(mPage3D);
    mStack->setCurrentWidget(mView);
    markChart(this);
}

BarChart::~BarChart() = default;

bool BarChart::openGLAvailable() { return Bars3DPicture::available(); }

void BarChart::showPoints(const ChartPoints& points) {
    mTitle = points.title;
    setAccessibleName(points.title);
    setAccessibleDescription(spokenValues(points));
}

void BarChart::drawBars2D(const ChartPoints& points, bool colour) {
    mThreeD = false;
    mColour = colour;
    const ChartColours c = chartColours(colour);
    // The same series and axes are redrawn: items Qt Charts removes linger in the scene
    // until the event loop deletes them and would show in an image taken before.
    mSet->remove(0, mSet->count());
    for (const double v : points.values) mSet->append(v);
    mSet->setBrush(QBrush(c.bar, c.barPattern));
    mSet->setPen(QPen(c.barOutline, 1));
    mLabels->setCategories(distinctLabels(points.labels));
    scaleFor(points);
    for (QAbstractAxis* axis :
         {static_cast<QAbstractAxis*>(mLabels), static_cast<QAbstractAxis*>(mValues)}) {
        axis->setLabelsBrush(c.text);
        axis->setLinePen(QPen(c.grid, 1));
        axis->setGridLinePen(QPen(c.grid, 1, Qt::DotLine));
    }

    mChart->setTitle(points.title);
    mChart->setTitleBrush(c.text);
    mChart->setBackgroundBrush(c.background);
    // The view shows its own ground around the chart's: the same colour, as printed.
    mView->setBackgroundBrush(c.background);
    mChart->setPlotAreaBackgroundBrush(c.plotArea);
    mStack->setCurrentWidget(mView);
    showPoints(points);
}

ValueScale BarChart::scaleFor(const ChartPoints& points) {
    const auto [low, high] = valueRange(points.values);
    // Nice numbers change the tick count, so each chart starts again from the same one.
    mValues->setTickCount(kValueTicks);
    mValues->setRange(low, high);
    mValues->applyNiceNumbers();
    return {mValues->min(), mValues->max(), std::max(mValues->tickCount() - 1, 1)};
}

bool BarChart::drawBars3D(const ChartPoints& points, bool colour) {
    mThreeD = true;
    mColour = colour;
    mPoints = points;
    mStack->setCurrentWidget(mPage3D);
    showPoints(points);
    const QImage picture = picture3D(1.0);
    mPage3D->setPicture(picture);
    if (picture.isNull() && mNoOpenGL == nullptr) {
        mNoOpenGL = new QLabel(
            QStringLiteral(
                "Three-dimensional bars need OpenGL, which this display does not offer."),
            mPage3D);
        mNoOpenGL->setObjectName(QStringLiteral("NoOpenGL"));
        mNoOpenGL->setAlignment(Qt::AlignCenter);
        mNoOpenGL->setWordWrap(true);
        mNoOpenGL->setAccessibleName(mNoOpenGL->text());
        auto* layout = new QVBoxLayout(mPage3D);
        layout->addWidget(mNoOpenGL);
    }
    return !picture.isNull();
}

void BarChart::applyZoom() {
    const double zoom = zoomFactor();
    QFont title = chartTitleFont();
    title.setPointSizeF(title.pointSizeF() * zoom);
    mChart->setTitleFont(title);
    // Small enough that the year numbers of a long table fit under their bars.
    QFont labels = mLabels->labelsFont();
    labels.setPointSizeF(8 * zoom);
    mLabels->setLabelsFont(labels);
    QFont values = mValues->labelsFont();
    if (mValuePoints <= 0) mValuePoints = values.pointSizeF() / zoom;
    values.setPointSizeF(mValuePoints * zoom);
    mValues->setLabelsFont(values);
}

QImage BarChart::picture3D(qreal scale) {
    const ChartColours c = chartColours(mColour);
    const int titleHeight = chartTitleHeight();
    const QSize barsPixels = (QSizeF(width(), height() - titleHeight) * scale).toSize();
    QImage bars = mBars3D->render(mPoints, c, scaleFor(mPoints), barsPixels);
    if (bars.isNull()) return {};
    bars.setDevicePixelRatio(scale);
    QImage picture((QSizeF(size()) * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(scale);
    picture.fill(c.background);
    QPainter painter(&picture);
    paintChartTitle(painter, QRectF(0, 0, width(), titleHeight), mTitle, c);
    painter.drawImage(QPointF(0, titleHeight), bars);
    return picture;
}

QImage BarChart::image(qreal scale) {
    // A chart not yet laid out (never shown) is laid out first.
    QCoreApplication::sendPostedEvents();
    if (mThreeD) return picture3D(scale);
    QImage picture((QSizeF(size()) * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(scale);
    picture.fill(chartColours(mColour).background);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // In logical pixels: the view would otherwise fill the image's device pixels.
    mView->render(&painter, QRectF(QPointF(0, 0), QSizeF(size())), mView->viewport()->rect());
    return picture;
}

Q3DBars* BarChart::bars3D() const { return mBars3D->graph(); }

void BarChart::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (mThreeD) mPage3D->setPicture(picture3D(1.0));
}
