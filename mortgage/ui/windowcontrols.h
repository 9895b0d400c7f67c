#pragma once

#include <QString>

#include "accessiblename.h"
#include "entrybox.h"
#include "sharedstate.h"

class Grid;
class QAbstractButton;
class QComboBox;
class QFrame;
class QLabel;
class QuickHelpPanel;
class QPushButton;
class QRadioButton;
class QWidget;

// The font the window layouts are measured for, and the grids' standard column width.
void useWindowFont(QWidget* window);
constexpr int kStandardColumnTwips = 555;

// Creates the controls of a window or dialog from its layout table: each control gets
// its control name as objectName, its place in twips and an accessible name.
class WindowControls {
public:
    explicit WindowControls(QWidget* parent) : mParent(parent) {}

    QLabel* label(const QString& caption, int left, int top, int width, int height,
                  const char* name);
    // A result field: a framed label whose text the window sets.
    QLabel* resultField(const char* name, int left, int top, int width, int height);
    // A yellow entry box; its accessible name is the caption of `label` when given.
    EntryBox* entryBox(SharedState& state, EntryKind kind, const char* name, int left, int top,
                       int width, int height, QLabel* label = nullptr);
    // An editable drop-down list whose text is typed into a yellow entry box (`box`).
    QComboBox* entryCombo(SharedState& state, EntryKind kind, const char* name, int left, int top,
                          int width, int height, EntryBox** box);
    // A yellow drop-down list whose text can only be chosen from the list.
    QComboBox* listCombo(const char* name, int left, int top, int width, int height, QLabel* label);
    QPushButton* button(const QString& caption, const char* name, int left, int top, int width,
                        int height);
    QRadioButton* option(const QString& caption, const char* name, int left, int top, int width,
                         int height, QWidget* parent = nullptr);
    Grid* grid(const char* name, int left, int top, int width, int height);
    // The cyan read-only text panel of Quick Help, hidden at first.
    QuickHelpPanel* helpPanel(const char* name, int left, int top, int width, int height);
    // The strip behind a row of buttons.
    QFrame* strip(const char* name, int left, int top, int width, int height);

private:
    template <typename W>
    W* place(W* widget, const char* name, int left, int top, int width, int height);

    QWidget* mParent;
};
