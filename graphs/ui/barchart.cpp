#include "barchart.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QLabel>
#include <QOpenGLContext>
#include <QPainter>
#include <QStackedLayout>
#include <QVBoxLayout>
#include <QValueAxis>
#include <QtDataVisualization/Q3DBars>
#include <QtDataVisualization/Q3DCamera>
#include <QtDataVisualization/Q3DScene>
#include <QtDataVisualization/Q3DTheme>
#include <QtDataVisualization/QBar3DSeries>
#include <QtDataVisualization/QBarDataProxy>
#include <QtDataVisualization/QCategory3DAxis>
#include <QtDataVisualization/QValue3DAxis>
#include <algorithm>
#include <cmath>

#include "accessiblename.h"
#include "chartcolours.h"
#include "zoom.h"

// The title above the three-dimensional bars, painted as in the chart image.
class TitleStrip : public QWidget {
public:
    explicit TitleStrip(QWidget* parent) : QWidget(parent) { setFixedHeight(chartTitleHeight()); }
    void setTitle(const QString& title, const ChartColours& colours) {
        mTitle = title;
        mColours = colours;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        paintChartTitle(painter, rect(), mTitle, mColours);
    }

private:
    QString mTitle;
    ChartColours mColours = chartColours(false);
};

namespace {

// Camera of the three-dimensional bars: a little from the left and above, far enough
// back that the whole row of bars and the value axis are in view.
constexpr float kCameraHorizontal = -14.0F;
constexpr float kCameraVertical = 16.0F;
constexpr float kCameraZoom = 105.0F;

// Lines across the two-dimensional chart before nice numbers are chosen for its axis.
constexpr int kValueTicks = 5;

// Samples of the three-dimensional picture when it is rendered into an image.
constexpr int kImageSamples = 4;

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
      mPage3D(new QWidget),
      mTitle3D(new TitleStrip(mPage3D)) {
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
    for (QAbstractAxis* axis :
         {static_cast<QAbstractAxis*>(mLabels), static_cast<QAbstractAxis*>(mValues)}) {
        axis->setTitleVisible(false);
    }
    mView->setChart(mChart);
    mView->setRenderHint(QPainter::Antialiasing);
    mView->setFrameShape(QFrame::NoFrame);
    mView->setFocusPolicy(Qt::NoFocus);
    mView->setObjectName(QStringLiteral("Graph1Bars2D"));
    mPage3D->setObjectName(QStringLiteral("Graph1Bars3D"));
    auto* layout3D = new QVBoxLayout(mPage3D);
    layout3D->setContentsMargins(0, 0, 0, 0);
    layout3D->setSpacing(0);
    layout3D->addWidget(mTitle3D);
    mStack->addWidget(mView);
    mStack->addWidget(mPage3D);
    mStack->setCurrentWidget(mView);
}

BarChart::~BarChart() = default;

bool BarChart::openGLAvailable() {
    static const bool available = [] {
        QOpenGLContext context;
        return context.create();
    }();
    return available;
}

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
    const auto [low, high] = valueRange(points.values);
    // Nice numbers change the tick count, so each chart starts again from the same one.
    mValues->setTickCount(kValueTicks);
    mValues->setRange(low, high);
    mValues->applyNiceNumbers();
    for (QAbstractAxis* axis :
         {static_cast<QAbstractAxis*>(mLabels), static_cast<QAbstractAxis*>(mValues)}) {
        axis->setLabelsBrush(c.text);
        axis->setLinePen(QPen(c.grid, 1));
        axis->setGridLinePen(QPen(c.grid, 1, Qt::DotLine));
    }

    mChart->setTitle(points.title);
    mChart->setTitleBrush(c.text);
    mChart->setBackgroundBrush(c.background);
    mChart->setPlotAreaBackgroundBrush(c.plotArea);
    mStack->setCurrentWidget(mView);
    showPoints(points);
}

bool BarChart::ensureBars3D() {
    if (mBars != nullptr) return true;
    if (!openGLAvailable()) {
        if (mNoOpenGL == nullptr) {
            mNoOpenGL = new QLabel(
                QStringLiteral("Three-dimensional bars need OpenGL, which this display does "
                               "not offer."),
                mPage3D);
            mNoOpenGL->setObjectName(QStringLiteral("NoOpenGL"));
            mNoOpenGL->setAlignment(Qt::AlignCenter);
            mNoOpenGL->setWordWrap(true);
            mNoOpenGL->setAccessibleName(mNoOpenGL->text());
            mPage3D->layout()->addWidget(mNoOpenGL);
        }
        return false;
    }
    mBars = new Q3DBars;
    mBars->setShadowQuality(QAbstract3DGraph::ShadowQualityNone);
    mBars->setSelectionMode(QAbstract3DGraph::SelectionNone);
    mBars->setBarThickness(1.0F);
    mBars->setBarSpacing(QSizeF(0.4, 0.4));
    mBars->rowAxis()->setLabels({QString()});
    mBars->valueAxis()->setLabelFormat(QStringLiteral("%.0f"));
    mBars->scene()->activeCamera()->setCameraPosition(kCameraHorizontal, kCameraVertical,
                                                      kCameraZoom);
    auto* series = new QBar3DSeries;
    series->setMesh(QAbstract3DSeries::MeshBar);
    mBars->addSeries(series);
    mContainer3D = QWidget::createWindowContainer(mBars, mPage3D);
    mContainer3D->setObjectName(QStringLiteral("Graph1Bars3DView"));
    mContainer3D->setFocusPolicy(Qt::NoFocus);
    mPage3D->layout()->addWidget(mContainer3D);
    return true;
}

bool BarChart::drawBars3D(const ChartPoints& points, bool colour) {
    mThreeD = true;
    mColour = colour;
    const ChartColours c = chartColours(colour);
    mTitle3D->setTitle(points.title, c);
    mStack->setCurrentWidget(mPage3D);
    showPoints(points);
    if (!ensureBars3D()) return false;

    auto* row = new QBarDataRow;
    for (const double v : points.values) row->append(QBarDataItem(static_cast<float>(v)));
    QBar3DSeries* series = mBars->seriesList().constFirst();
    series->dataProxy()->resetArray(new QBarDataArray{row}, {QString()}, points.labels);
    series->setColorStyle(Q3DTheme::ColorStyleUniform);
    mBars->columnAxis()->setLabels(points.labels);
    const auto [low, high] = valueRange(points.values);
    mBars->valueAxis()->setRange(static_cast<float>(low), static_cast<float>(high * 1.05));

    Q3DTheme* theme = mBars->activeTheme();
    theme->setBackgroundEnabled(true);
    theme->setBackgroundColor(c.plotArea);
    theme->setWindowColor(c.background);
    theme->setLabelTextColor(c.text);
    theme->setLabelBackgroundColor(c.plotArea);
    theme->setLabelBorderEnabled(false);
    theme->setGridLineColor(c.grid);
    theme->setBaseColors({c.bar3D});
    theme->setColorStyle(Q3DTheme::ColorStyleUniform);
    series->setBaseColor(c.bar3D);
    return true;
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

QImage BarChart::image(qreal scale) {
    // A chart not yet laid out (never shown) is laid out first.
    QCoreApplication::sendPostedEvents();
    const QSize pixels = (QSizeF(size()) * scale).toSize();
    QImage picture(pixels, QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(scale);
    const ChartColours c = chartColours(mColour);
    picture.fill(c.background);
    if (!mThreeD) {
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        // In logical pixels: the view would otherwise fill the image's device pixels.
        mView->render(&painter, QRectF(QPointF(0, 0), QSizeF(size())), mView->viewport()->rect());
        return picture;
    }
    if (mBars == nullptr) return {};
    const int titleHeight = mTitle3D->height();
    const QSize barsPixels = (QSizeF(width(), height() - titleHeight) * scale).toSize();
    QImage bars = mBars->renderToImage(kImageSamples, barsPixels);
    if (bars.isNull()) return {};
    bars.setDevicePixelRatio(scale);
    QPainter painter(&picture);
    paintChartTitle(painter, QRectF(0, 0, width(), titleHeight), mTitle, c);
    painter.drawImage(QPointF(0, titleHeight), bars);
    return picture;
}
