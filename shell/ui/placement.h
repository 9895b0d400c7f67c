#pragma once

#include <QRect>
#include <functional>

class QDialog;
class QWidget;

// The dialogs placed by the activation rule, each with its own offsets.
enum class DialogKind {
    MessageBox,
    YesNo,
    FileDialog,
    Personalize,
    PrinterHeader,
    RecordNumberIncome,
    RecordNumberExpense,
    LineNumber,
    FirstPaymentDate,
    AdditionalPayments,
    DaysInYear,
    YearSavings,
    About,
};

// Offset in twips from the container's top left for a dialog of `kind`, by
// WindowSizeClass (above 8500: the large layout).
QPoint dialogOffsetTwips(DialogKind kind, long windowSizeClass);
// Position in twips of every child window inside the container.
QPoint childPositionTwips(long windowSizeClass);
// WindowSizeClass for a container of the given height in twips.
long windowSizeClassFor(int containerHeightTwips);

// Twips to device-independent pixels at the logical DPI and the zoom (zoom.h), and back.
int twipsToPixels(int twips);
int pixelsToTwips(int pixels);
QRect twipsRect(int left, int top, int width, int height);

// The container the dialogs are placed against, and how to ask it its WindowSizeClass
// (set by the container window; none: no container, the small layout).
void setPlacementContainer(QWidget* container, std::function<long()> sizeClass = {});
QWidget* placementContainer();
// The container's WindowSizeClass as it is now; 0 without a container.
long placementSizeClass();

// Moves `dialog` by the activation rule each time it becomes active; only the
// position changes, never the size. Asks the container's WindowSizeClass when it activates.
void installPlacement(QDialog& dialog, DialogKind kind);
