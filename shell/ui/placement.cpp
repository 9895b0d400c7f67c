/*
 * Keeps dialogs at fixed offsets from a container window, measured in twips and turned into pixels
 * by the screen's DPI and the zoom. The container and the function that tells its size class are
 * held once for the whole program. installPlacement() hangs a filter on a dialog; on each show or
 * activation the filter asks the size class, picks the large or small offset and moves the dialog.
 * Without a container the size class is 0, which gives the small offsets, counted from the origin
 * of the screen coordinates.
 */
#include "placement.h"

#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>

#include "zoom.h"

namespace {

constexpr int kTwipsPerInch = 1440;

struct Offsets {
    QPoint large;
    QPoint small;
};

Offsets offsetsFor(DialogKind kind) {
    switch (kind) {
        case DialogKind::MessageBox:
            return {{4650, 3500}, {3600, 2500}};
        case DialogKind::YesNo:
            return {{4500, 3300}, {3500, 2300}};
        case DialogKind::FileDialog:
            return {{2200, 2600}, {1200, 1600}};
        case DialogKind::Personalize:
            return {{4000, 2800}, {3060, 1780}};
        case DialogKind::PrinterHeader:
            return {{4500, 4000}, {3400, 3000}};
        case DialogKind::RecordNumberIncome:
            return {{1630, 6000}, {550, 5000}};
        case DialogKind::RecordNumberExpense:
            return {{8050, 6000}, {7000, 5000}};
        case DialogKind::LineNumber:
            return {{4400, 4490}, {3340, 3450}};
        case DialogKind::FirstPaymentDate:
            return {{5000, 3400}, {4000, 2400}};
        case DialogKind::AdditionalPayments:
            return {{5300, 2050}, {4300, 1050}};
        case DialogKind::DaysInYear:
            return {{4300, 2700}, {3200, 1700}};
        case DialogKind::YearSavings:
            return {{3900, 3000}, {2900, 1935}};
        case DialogKind::About:
            return {{3500, 2680}, {2400, 1670}};
    }
    // Reached only by a kind without a case above: its offsets are zero, the container's own
    // corner.
    return {};
}

double logicalDpi() {
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        return screen->logicalDotsPerInch();
    return 96.0;
}

struct Container {
    // Turns null by itself when the container is destroyed, after which the size function is no
    // longer called.
    QPointer<QWidget> widget;
    std::function<long()> sizeClass;
};

Container& container() {
    static Container c;
    return c;
}

class PlacementFilter : public QObject {
public:
    // The dialog is the filter's parent and deletes it.
    PlacementFilter(QDialog& dialog, DialogKind kind) : QObject(&dialog), mKind(kind) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // A dialog the user has dragged away goes back to its place when it is next activated.
        if (event->type() == QEvent::WindowActivate || event->type() == QEvent::Show) {
            auto* dialog = static_cast<QWidget*>(watched);
            const QPoint offset = dialogOffsetTwips(mKind, placementSizeClass());
            QPoint origin;
            if (QWidget* c = placementContainer()) origin = c->frameGeometry().topLeft();
            // At 96 DPI and zoom 1 a pixel is 15 twips, so the large YesNo offset (4500, 3300)
            // comes to 300 across and 220 down.
            const QPoint target =
                origin + QPoint(twipsToPixels(offset.x()), twipsToPixels(offset.y()));
            if (dialog->pos() != target) dialog->move(target);
        }
        return false;
    }

private:
    DialogKind mKind;
};

}  // namespace

QPoint dialogOffsetTwips(DialogKind kind, long windowSizeClass) {
    const Offsets o = offsetsFor(kind);
    return windowSizeClass > 8500 ? o.large : o.small;
}

QPoint childPositionTwips(long windowSizeClass) {
    // The small layout fills the container from its corner. (An offset of -15 twips once
    // hid a child window's border; our child windows have none, so it would cut the
    // first column of every caption at the left edge instead.)
    return windowSizeClass > 8500 ? QPoint(1000, 1000) : QPoint(0, 0);
}

// Gives just two values, one on each side of the 8500 that the layout tests compare with; a height
// of exactly 8500 is small.
long windowSizeClassFor(int containerHeightTwips) {
    return containerHeightTwips > 8500 ? 8670 : 6810;
}

int twipsToPixels(int twips) {
    const double pixels = twips * logicalDpi() * zoomFactor() / kTwipsPerInch;
    // The cast cuts towards zero, so half a pixel is added away from zero first: 6.67 becomes 7
    // and -6.67 becomes -7.
    return static_cast<int>(pixels < 0 ? pixels - 0.5 : pixels + 0.5);
}

// Rounding makes the way back inexact: at 96 DPI and zoom 1, 100 twips are 7 pixels, and those are
// 105 twips.
int pixelsToTwips(int pixels) {
    const double twips = pixels * kTwipsPerInch / (logicalDpi() * zoomFactor());
    return static_cast<int>(twips < 0 ? twips - 0.5 : twips + 0.5);
}

QRect twipsRect(int left, int top, int width, int height) {
    return {twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height)};
}

void setPlacementContainer(QWidget* c, std::function<long()> sizeClass) {
    // Clearing the container drops the size function too, along with whatever it captured.
    container() = {c, c != nullptr ? std::move(sizeClass) : std::function<long()>()};
}

QWidget* placementContainer() { return container().widget.data(); }

long placementSizeClass() {
    const Container& c = container();
    return c.widget != nullptr && c.sizeClass ? c.sizeClass() : 0;
}

void installPlacement(QDialog& dialog, DialogKind kind) {
    dialog.installEventFilter(new PlacementFilter(dialog, kind));
}
