#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontInfo>
#include <QPagedPaintDevice>
#include <QPaintEngine>
#include <algorithm>

#include "painterprinter.h"
#include "printsetup.h"
#include "textprinter.h"

namespace {

// A paint engine that only counts what the printer asks of it.
class CountingEngine : public QPaintEngine {
public:
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState& state) override {
        if (state.state() & QPaintEngine::DirtyFont) ++fontChanges;
    }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawTextItem(const QPointF&, const QTextItem& item) override { texts.append(item.text()); }
    Type type() const override { return QPaintEngine::User; }

    int fontChanges = 0;
    QStringList texts;  // every text item drawn
};

// A Letter sheet at 720 dots an inch that draws nowhere.
class CountingDevice : public QPagedPaintDevice {
public:
    CountingDevice() : QPagedPaintDevice(nullptr) {}
    bool newPage() override {
        ++sheets;
        return true;
    }
    QPaintEngine* paintEngine() const override { return &engine; }

    mutable CountingEngine engine;
    int sheets = 1;

protected:
    int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
            case PdmWidth:
                return 6120;
            case PdmHeight:
                return 7920;
            case PdmWidthMM:
                return 216;
            case PdmHeightMM:
                return 279;
            case PdmDpiX:
            case PdmDpiY:
            case PdmPhysicalDpiX:
            case PdmPhysicalDpiY:
                return 720;
            case PdmDevicePixelRatio:
                return 1;
            case PdmDevicePixelRatioScaled:
                return static_cast<int>(devicePixelRatioFScale());
            case PdmDepth:
                return 32;
            default:
                return QPagedPaintDevice::metric(metric);
        }
    }
};

class CountingPrinter : public PainterPrinter {
public:
    ~CountingPrinter() override { stopPainting(); }
    CountingDevice counting;

protected:
    QPagedPaintDevice& device() override { return counting; }
};

}  // namespace

// The painter gets the font once for each change of font, not once a line, and every
// line of the fixed-pitch font is drawn as one text item.
TEST(PainterPrinter, SetsTheFontOncePerChangeAndDrawsFixedPitchLinesInOnePiece) {
    if (PainterPrinter::installedFamily(QStringLiteral("Courier New")).isEmpty()) {
        GTEST_SKIP() << "no fixed-pitch printer font is installed";
    }
    CountingPrinter printer;
    setUpPrintFont(1, printer);
    const PrintLine row = {PrintItem::column(2),  PrintItem::text("12"),
                           PrintItem::column(13), PrintItem::text("   843.75"),
                           PrintItem::column(25), PrintItem::text("    73.78")};
    for (int i = 0; i < 200; ++i) printer.printLine(row);  // more than a sheet holds
    const CountingEngine& engine = printer.counting.engine;
    EXPECT_GT(printer.counting.sheets, 1);
    EXPECT_EQ(engine.fontChanges, 1);
    ASSERT_EQ(engine.texts.size(), 200);
    EXPECT_EQ(engine.texts.front(), TextPrinter::layoutLine(row).trimmed());

    // Each page sets the font again; only another font is given to the painter, once for
    // all the lines after it.
    printer.newPage();
    setUpPrintFont(1, printer);
    printer.printLine(row);
    EXPECT_EQ(engine.fontChanges, 1);
    const QStringList families = QFontDatabase::families();
    const auto other = std::find_if(families.begin(), families.end(), [](const QString& f) {
        return f != PainterPrinter::installedFamily(QStringLiteral("Courier New"));
    });
    ASSERT_NE(other, families.end());
    ASSERT_TRUE(printer.setFont(*other, 10));
    for (int i = 0; i < 3; ++i) printer.printLine(row);
    EXPECT_EQ(engine.fontChanges, 2);
    EXPECT_TRUE(printer.endDoc());
}

// In the standard (proportional) font every line goes to the painter as one item, however
// many texts it has; only a rule, stretched across its columns, is drawn on its own.
TEST(PainterPrinter, DrawsEachProportionalLineInOnePiece) {
    // Liberation Sans comes with the program's fonts; a machine's own standard font may be
    // anything, even of fixed pitch.
    CountingPrinter printer;
    ASSERT_TRUE(printer.setFont(QStringLiteral("Liberation Sans"), 10));
    ASSERT_FALSE(QFontInfo(QFont(QStringLiteral("Liberation Sans"))).fixedPitch());
    const PrintLine row = {PrintItem::text("31 Jan 2027"), PrintItem::column(13),
                           PrintItem::text("   843.75"),   PrintItem::column(25),
                           PrintItem::text("    73.78"),   PrintItem::column(40),
                           PrintItem::text("Total paid")};
    for (int i = 0; i < 200; ++i) printer.printLine(row);  // more than a sheet holds
    const CountingEngine& engine = printer.counting.engine;
    EXPECT_GT(printer.counting.sheets, 1);
    EXPECT_EQ(engine.texts.size(), 200);

    printer.printLine({PrintItem::text("Sum"), PrintItem::column(8), PrintItem::text("_____"),
                       PrintItem::text(" ok")});
    EXPECT_EQ(engine.texts.size(), 203);  // before the rule, the rule, after it
    EXPECT_TRUE(printer.endDoc());
}
