#pragma once

#include <QFont>
#include <QString>

#include "accessiblename.h"
#include "entrybox.h"
#include "palette.h"

class Grid;
class QAbstractButton;
class QColor;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QuickHelpPanel;
class QPushButton;
class QRadioButton;
class QWidget;

// The one interface font of every window and dialog, the one the layouts in twips are
// measured for: every caption fits its box at a scale of 1.
QFont interfaceFont();
// Makes interfaceFont() the application's font and ZoomedStyle its style, once the
// application object exists.
void useInterfaceFont();
// Gives a window the interface font (for a window shown without the application's).
void useWindowFont(QWidget* window);
// The grids' standard column width, which their columns widen or narrow.
constexpr int kStandardColumnTwips = 555;

// Paints the widget's background in `colour` (a window, a dialog, a strip).
void fillBackground(QWidget* widget, const QColor& colour);

// Creates the controls of a window or dialog from its layout table: each control gets
// its control name as objectName, its place in twips (left, top, width, height) and an
// accessible name, and the colour its kind has everywhere (Palette).
class WindowControls {
public:
    explicit WindowControls(QWidget* parent) : mParent(parent) {}

    // A label whose caption wraps at its blanks, its text at the top left.
    QLabel* label(const QString& caption, int left, int top, int width, int height,
                  const char* name);
    // A green result field: a framed label whose text the window sets.
    QLabel* resultField(const char* name, int left, int top, int width, int height);
    // A yellow entry box; its accessible name is the caption of `label` when given.
    EntryBox* entryBox(EditSession& edit, EntryKind kind, const char* name, int left, int top,
                       int width, int height, QLabel* label = nullptr);
    // An editable yellow drop-down list whose text is typed into an entry box (`box`, named
    // `name` + "Text"); the list never completes what is typed. Named after `label` when
    // given.
    QComboBox* entryCombo(EditSession& edit, EntryKind kind, const char* name, int left, int top,
                          int width, int height, EntryBox** box, QLabel* label = nullptr);
    // A yellow drop-down list whose text can only be chosen from the list.
    QComboBox* listCombo(const char* name, int left, int top, int width, int height, QLabel* label);
    QPushButton* button(const QString& caption, const char* name, int left, int top, int width,
                        int height);
    QRadioButton* option(const QString& caption, const char* name, int left, int top, int width,
                         int height, QWidget* parent = nullptr);
    // A check box, unticked, read by its caption.
    QCheckBox* checkBox(const QString& caption, const char* name, int left, int top, int width,
                        int height);
    // A grid on white whose headings wrap at their blanks (WrappingHeaderStyle); its columns
    // widen `standardColumnTwips`.
    Grid* grid(const char* name, int left, int top, int width, int height,
               int standardColumnTwips = kStandardColumnTwips);
    // The cyan read-only text panel of Quick Help, hidden at first.
    QuickHelpPanel* helpPanel(const char* name, int left, int top, int width, int height);
    // The light grey strip behind a row of buttons, read as a plain pane.
    QFrame* strip(const char* name, int left, int top, int width, int height);

private:
    template <typename W>
    W* place(W* widget, const char* name, int left, int top, int width, int height);

    QWidget* mParent;
};
