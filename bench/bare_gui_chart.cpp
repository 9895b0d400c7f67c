// The Qt Gui yardstick of the chart benchmark: a bare program that starts a
// QGuiApplication on the offscreen platform, paints what `kestrova savings --chart` paints
// (25 bars, a title and 32 labels in Liberation Sans, a dotted grid, in a picture of the
// chart's size) with plain QPainter calls and saves it with QImage::save.
// Usage: bare_gui_chart OUT.png [--3d]   (--3d: each bar as three smoothed faces)
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPolygonF>

namespace {

constexpr int kBars = 25;
constexpr int kValueLines = 7;  // 0 to 600,000 in steps of 100,000
constexpr QSize kPicture(634, 424);
constexpr QRect kPlot(56, 42, 564, 356);

QFont font(int pixels, bool bold) {
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

void paintBar(QPainter& painter, const QRectF& bar, bool threeD) {
    painter.setPen(QColor(0, 40, 112));
    if (threeD) {
        const QPointF back(10, -6);
        painter.setBrush(QColor(0, 60, 136));
        painter.drawPolygon(QPolygonF(
            {bar.topRight(), bar.bottomRight(), bar.bottomRight() + back, bar.topRight() + back}));
        painter.setBrush(QColor(96, 160, 240));
        painter.drawPolygon(QPolygonF(
            {bar.topLeft(), bar.topRight(), bar.topRight() + back, bar.topLeft() + back}));
    }
    painter.setBrush(QColor(0, 96, 208));
    painter.drawRect(bar);
}

}  // namespace

int main(int argc, char* argv[]) {
    // As the program's commands do: no display, and Qt's notes left out.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    QGuiApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 2) return 2;
    const bool threeD = args.contains(QStringLiteral("--3d"));

    QImage image(kPicture, QImage::Format_RGB32);
    image.fill(QColor(214, 228, 255));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, threeD);
    painter.fillRect(kPlot, Qt::white);
    painter.setPen(QColor(0, 0, 96));
    painter.setFont(font(16, true));
    painter.drawText(QRect(0, 0, kPicture.width(), 36), Qt::AlignCenter,
                     QStringLiteral("Investment value at end of each Year"));

    painter.setFont(font(11, false));
    const double step = kPlot.height() / double(kValueLines - 1);
    for (int i = 0; i < kValueLines; ++i) {
        const double y = kPlot.bottom() - i * step;
        painter.setPen(QPen(QColor(150, 168, 210), 1, i == 0 ? Qt::SolidLine : Qt::DotLine));
        painter.drawLine(QPointF(kPlot.left(), y), QPointF(kPlot.right(), y));
        painter.setPen(QColor(0, 0, 96));
        painter.drawText(QRectF(0, y - 10, kPlot.left() - 6, 20), Qt::AlignRight | Qt::AlignVCenter,
                         QLocale(QLocale::English).toString(i * 100000));
    }
    const double slot = kPlot.width() / double(kBars);
    for (int i = 0; i < kBars; ++i) {
        const double left = kPlot.left() + slot * i;
        const double height = kPlot.height() * (i + 1) * (i + 1) / double(kBars * kBars);
        paintBar(painter, QRectF(left + slot * 0.15, kPlot.bottom() - height, slot * 0.7, height),
                 threeD);
        painter.setPen(QColor(0, 0, 96));
        painter.drawText(QRectF(left, kPlot.bottom() + 3, slot, 20),
                         Qt::AlignHCenter | Qt::AlignTop, QString::number(i + 1));
    }
    painter.end();
    return image.save(args.at(1), "PNG") ? 0 : 1;
}
