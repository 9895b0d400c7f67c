#include "bars3dpicture.h"

#include <QLocale>
#include <QOpenGLContext>
#include <QtDataVisualization/Q3DBars>
#include <QtDataVisualization/Q3DCamera>
#include <QtDataVisualization/Q3DScene>
#include <QtDataVisualization/Q3DTheme>
#include <QtDataVisualization/QBar3DSeries>
#include <QtDataVisualization/QBarDataProxy>
#include <QtDataVisualization/QCategory3DAxis>
#include <QtDataVisualization/QValue3DAxis>

namespace {

// Camera: a little from the left and above the front of the row of bars.
constexpr float kCameraHorizontal = -14.0F;
constexpr float kCameraVertical = 16.0F;
constexpr float kCameraZoom = 130.0F;
// A short row of bars is nearly as deep as it is wide and needs the camera further back.
constexpr float kShortRowZoom = 100.0F;
constexpr int kShortRow = 10;

// The camera of a bar graph always aims at its floor, which leaves the lower part of
// the picture empty. The graph is drawn this many times taller than the picture, so
// that the floor lies three quarters down, and the picture is its upper part.
constexpr double kDrawnHeight = 1.5;

// Point size of the theme's labels, which are drawn as textures and scaled down.
constexpr int kLabelPoints = 30;

// Samples per pixel: smooth edges.
constexpr int kSamples = 4;

}  // namespace

Bars3DPicture::Bars3DPicture() = default;
Bars3DPicture::~Bars3DPicture() = default;

bool Bars3DPicture::available() {
    static const bool available = [] {
        QOpenGLContext context;
        return context.create();
    }();
    return available;
}

QImage Bars3DPicture::render(const ChartPoints& points, const ChartColours& colours,
                             const ValueScale& scale, QSize pixels) {
    if (!available() || pixels.isEmpty()) return {};
    if (mBars == nullptr) {
        mBars = std::make_unique<Q3DBars>();
        mBars->setShadowQuality(QAbstract3DGraph::ShadowQualityNone);
        mBars->setSelectionMode(QAbstract3DGraph::SelectionNone);
        mBars->setBarThickness(1.0F);
        mBars->setBarSpacing(QSizeF(0.4, 0.4));
        mBars->rowAxis()->setLabels({QString()});
        mBars->valueAxis()->setLabelFormat(QStringLiteral("%.0f"));
        // Amounts grouped as the user's locale groups them, as in two dimensions.
        mBars->setLocale(QLocale());
        // Labels turn to face the camera, so that the year numbers stand up to be read.
        mBars->columnAxis()->setLabelAutoRotation(90.0F);
        mBars->valueAxis()->setLabelAutoRotation(90.0F);
        auto* series = new QBar3DSeries;
        series->setMesh(QAbstract3DSeries::MeshBar);
        mBars->addSeries(series);
    }

    auto* row = new QBarDataRow;
    for (const double v : points.values) row->append(QBarDataItem(static_cast<float>(v)));
    QBar3DSeries* series = mBars->seriesList().constFirst();
    series->dataProxy()->resetArray(new QBarDataArray{row}, {QString()}, points.labels);
    mBars->columnAxis()->setLabels(points.labels);
    mBars->valueAxis()->setRange(static_cast<float>(scale.low), static_cast<float>(scale.high));
    mBars->valueAxis()->setSegmentCount(scale.steps);

    Q3DTheme* theme = mBars->activeTheme();
    QFont font = theme->font();
    font.setPointSize(kLabelPoints);
    theme->setFont(font);
    theme->setBackgroundEnabled(true);
    theme->setBackgroundColor(colours.plotArea);
    theme->setWindowColor(colours.background);
    theme->setLabelTextColor(colours.text);
    // Labels on a plain ground are drawn at a size that keeps the year numbers apart.
    theme->setLabelBackgroundEnabled(true);
    theme->setLabelBackgroundColor(colours.plotArea);
    theme->setLabelBorderEnabled(false);
    theme->setGridLineColor(colours.grid);
    theme->setColorStyle(Q3DTheme::ColorStyleUniform);
    theme->setBaseColors({colours.bar3D});
    series->setColorStyle(Q3DTheme::ColorStyleUniform);
    series->setBaseColor(colours.bar3D);

    const QSize drawn(pixels.width(), static_cast<int>(pixels.height() * kDrawnHeight));
    // The labels and the camera are measured against the window's own size.
    mBars->resize(drawn);
    // Set each time: the graph starts its camera afresh when it first draws.
    const bool shortRow = points.values.size() < kShortRow;
    mBars->scene()->activeCamera()->setCameraPosition(kCameraHorizontal, kCameraVertical,
                                                      shortRow ? kShortRowZoom : kCameraZoom);
    const QImage full = mBars->renderToImage(kSamples, drawn);
    if (full.isNull()) return {};
    return full.copy(0, 0, pixels.width(), pixels.height());
}
