#include "barchart.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include "accessiblename.h"
#include "chartimage.h"
#include "chartpainter.h"

BarChart::BarChart(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    markChart(this);
}

void BarChart::drawBars2D(const ChartPoints& points, bool colour) { draw(points, {false, colour}); }

void BarChart::drawBars3D(const ChartPoints& points, bool colour) { draw(points, {true, colour}); }

void BarChart::draw(const ChartPoints& points, const ChartLook& look) {
    mPoints = points;
    mLook = look;
    setAccessibleName(points.title);
    setAccessibleDescription(pointTexts(points, QStringLiteral(", ")));
    update();
}

double BarChart::scale() const { return width() / chartSize().width(); }

ChartLayout BarChart::layout() const {
    return layOutChart(mPoints, mLook, QSizeF(size()) / scale());
}

QImage BarChart::image() const { return chartImage(mPoints, mLook, size()); }

QString BarChart::barText(const QPoint& point) const {
    return pointText(mPoints, layout().barAt(QPointF(point) / scale()));
}

void BarChart::copy() const {
    auto* data = new QMimeData;
    data->setImageData(image());
    data->setText(mPoints.title + u'\n' + pointTexts(mPoints, QStringLiteral("\n")) + u'\n');
    QApplication::clipboard()->setMimeData(data);
}

void BarChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.scale(scale(), scale());
    paintChart(painter, mPoints, mLook, QSizeF(size()) / scale());
}

void BarChart::mouseMoveEvent(QMouseEvent* event) {
    // A tip showing the same text stays where it is while the mouse moves over its bar.
    if (const QString text = barText(event->position().toPoint()); text.isEmpty()) {
        QToolTip::hideText();
    } else {
        QToolTip::showText(event->globalPosition().toPoint(), text, this);
    }
    QWidget::mouseMoveEvent(event);
}

void BarChart::leaveEvent(QEvent* event) {
    QToolTip::hideText();
    QWidget::leaveEvent(event);
}
