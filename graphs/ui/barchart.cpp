/*
 * Keeps the points, the look and the layout made from them, and answers painting, mouse and
 * clipboard from these. The three drawing methods go through draw(), which stores the data, lays
 * it out and asks for a repaint; a resize lays it out again. Layouts are in chart units, so
 * painting multiplies by scale() and the mouse position is divided by it.
 */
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
#include "splitpainter.h"

BarChart::BarChart(QWidget* parent) : QWidget(parent) {
    // Without tracking, moves arrive only while a button is held, and no tip would show on
    // hovering.
    setMouseTracking(true);
    // Qt does not clear the background first, so the painting has to cover the whole widget.
    setAttribute(Qt::WA_OpaquePaintEvent);
    markChart(this);
}

void BarChart::drawBars2D(const ChartPoints& points, bool colour) { draw(points, {false, colour}); }

void BarChart::drawBars3D(const ChartPoints& points, bool colour) { draw(points, {true, colour}); }

void BarChart::drawSplit(const ChartPoints& points, bool colour) {
    draw(points, {false, colour, true});
}

void BarChart::draw(const ChartPoints& points, const ChartLook& look) {
    mPoints = points;
    mLook = look;
    // After the members are stored, as both the layout and texts() read them.
    layOut();
    setAccessibleName(look.split ? points.splitTitle : points.title);
    setAccessibleDescription(texts(QStringLiteral(", ")));
    update();
}

QString BarChart::texts(const QString& separator) const {
    if (!mLook.split) return pointTexts(mPoints, separator);
    QStringList years;
    for (int i = 0; i < static_cast<int>(mPoints.years.size()); ++i) {
        years.append(yearSplitText(mPoints, i));
    }
    return years.join(separator);
}

double BarChart::scale() const { return width() / chartSize().width(); }

void BarChart::layOut() {
    const QSizeF units = QSizeF(size()) / scale();
    mLayout = layOutChart(mPoints, mLook, units);
    mSplit = mLook.split ? layOutSplitChart(mPoints, units) : SplitLayout();
}

QImage BarChart::image() const { return chartImage(mPoints, mLook, size()); }

QString BarChart::barText(const QPoint& point) const {
    const QPointF at = QPointF(point) / scale();
    if (mLook.split) return yearSplitText(mPoints, mSplit.yearAt(at));
    return pointText(mPoints, mLayout.barAt(at));
}

void BarChart::copy() const {
    auto* data = new QMimeData;
    data->setImageData(image());
    const QString& title = mLook.split ? mPoints.splitTitle : mPoints.title;
    data->setText(title + u'\n' + texts(QStringLiteral("\n")) + u'\n');
    // The clipboard takes ownership of data.
    QApplication::clipboard()->setMimeData(data);
}

void BarChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.scale(scale(), scale());
    if (mLook.split) {
        paintSplitChart(painter, mSplit, mPoints, mLook.colour);
    } else {
        paintChart(painter, mLayout, mPoints, mLook);
    }
}

void BarChart::resizeEvent(QResizeEvent* event) {
    layOut();
    QWidget::resizeEvent(event);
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
    // No move event follows once the mouse is outside, so the tip is taken down here.
    QToolTip::hideText();
    QWidget::leaveEvent(event);
}
