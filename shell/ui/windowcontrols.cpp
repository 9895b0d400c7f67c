/*
 * Builds a window's controls from coordinates in twips and sets the fonts and colours they share.
 * Each factory method of WindowControls creates a widget under a Qt parent, passes it through
 * place() for its object name and geometry, and adds what its kind needs. The Qt parent owns the
 * widget, so callers use the returned pointer without deleting it. WrappingHeaderStyle serves
 * grid() and breaks headings only while they are drawn, leaving the stored text alone.
 */
#include "windowcontrols.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyleOptionHeader>

#include "grid.h"
#include "paintedcolour.h"
#include "placement.h"
#include "quickhelppanel.h"
#include "resultfield.h"
#include "sharedpalettes.h"
#include "zoom.h"
#include "zoomedstyle.h"

namespace {

// A heading's long runs of blanks (three or more between words) are where the heading
// breaks into its lines, whatever the font: "       Annual        Investment" reads as
// "Annual" over "Investment".
QString headingLines(const QString& heading) {
    // The pattern wants a non-blank on both sides, so a run of blanks is taken whole and becomes
    // one line break. Three blanks in "Rate   Paid" give two lines; two blanks stay as they are.
    static const QRegularExpression longGap(QStringLiteral("(?<=\\S) {3,}(?=\\S)"));
    QString lines = heading.trimmed();
    lines.replace(longGap, QStringLiteral("\n"));
    return lines;
}

// Lets the headings of a grid take as many lines of its heading row as their blanks and
// the column width give.
class WrappingHeaderStyle : public QProxyStyle {
public:
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        // Done before the header option is copied below, so that the copy carries the shared
        // palette too.
        shareOptionPalette(option);
        if (const auto* header = qstyleoption_cast<const QStyleOptionHeader*>(option);
            header != nullptr && element == CE_HeaderLabel) {
            // The option arrives const and belongs to the caller, so text and alignment are
            // changed on a copy.
            QStyleOptionHeader wrapped(*header);
            wrapped.text = headingLines(header->text);
            // Qt::TextWordWrap is a text flag, not an alignment flag, hence the detour through int
            // to combine the two.
            wrapped.textAlignment = Qt::Alignment(int(wrapped.textAlignment) | Qt::TextWordWrap);
            QProxyStyle::drawControl(element, &wrapped, painter, widget);
            return;
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }
};

}  // namespace

QFont interfaceFont() {
    // Arial's metrics at 7.5 points come closest to the desktop font the twips of the
    // layouts were measured in: "Semiannually" fits its option, every label its lines.
    QFont font(QStringLiteral("Liberation Sans"));
    // setPointSize takes whole points only; the half point needs the F variant.
    font.setPointSizeF(7.5);
    return font;
}

void useInterfaceFont() {
    // QApplication takes ownership of the style, so nothing here has to delete it.
    QApplication::setStyle(new ZoomedStyle);
    QApplication::setFont(interfaceFont());
}

void useWindowFont(QWidget* window) { setInterfaceFont(window, interfaceFont()); }

void fillBackground(QWidget* widget, const QColor& colour) {
    setPaintedColour(widget, QPalette::Window, colour);
    // Without this flag a child widget shows its parent's background, and the Window colour set
    // above would not be seen.
    widget->setAutoFillBackground(true);
}

// Returns the widget with its own type, so that creating and placing fit in one expression. The
// geometry is relative to the widget's parent, which must therefore be set before the call.
template <typename W>
W* WindowControls::place(W* widget, const char* name, int left, int top, int width, int height) {
    widget->setObjectName(QString::fromLatin1(name));
    setTwipsGeometry(widget, left, top, width, height);
    return widget;
}

QLabel* WindowControls::label(const QString& caption, int left, int top, int width, int height,
                              const char* name) {
    auto* label = place(new QLabel(caption, mParent), name, left, top, width, height);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setAccessibleName(spokenCaption(caption));
    return label;
}

// Creates a ResultField but returns it as a QLabel: callers just set the text, and the field picks
// a fitting font size when it paints.
QLabel* WindowControls::resultField(const char* name, int left, int top, int width, int height) {
    auto* field = place(new ResultField(mParent), name, left, top, width, height);
    field->setFrameShape(QFrame::Panel);
    field->setFrameShadow(QFrame::Sunken);
    fillBackground(field, Palette::kGreenResult);
    field->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return field;
}

EntryBox* WindowControls::entryBox(EditSession& edit, EntryKind kind, const char* name, int left,
                                   int top, int width, int height, QLabel* label) {
    auto* box = place(new EntryBox(edit, kind, mParent), name, left, top, width, height);
    if (label != nullptr) {
        box->setAccessibleName(spokenCaption(label->text()));
        // As the label's buddy the box receives the focus when the label's shortcut key is
        // pressed.
        label->setBuddy(box);
    }
    return box;
}

// Hands back two widgets, the combo box as the result and its entry box through `box`. That
// pointer is written without a check, so it must not be null.
QComboBox* WindowControls::entryCombo(EditSession& edit, EntryKind kind, const char* name, int left,
                                      int top, int width, int height, EntryBox** box,
                                      QLabel* label) {
    auto* combo = place(new QComboBox(mParent), name, left, top, width, height);
    combo->setEditable(true);
    *box = new EntryBox(edit, kind, combo);
    (*box)->setObjectName(QString::fromLatin1(name) + QStringLiteral("Text"));
    // The combo box takes ownership of the entry box and drops the line edit that setEditable
    // made. The completer belongs to the line edit, so it is cleared after this call and not
    // before.
    combo->setLineEdit(*box);
    // With NoInsert, pressing Enter does not add the typed text to the list.
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setCompleter(nullptr);  // the list must not complete what is typed
    setPaintedColour(combo, QPalette::Base, Palette::kYellowEntry);
    setPaintedColour(combo, QPalette::Button, Palette::kYellowEntry);
    if (label != nullptr) {
        // Combo box and entry box are separate widgets to a screen reader, so both are given the
        // name.
        const QString spoken = spokenCaption(label->text());
        nameComboBox(combo, spoken);
        (*box)->setAccessibleName(spoken);
        label->setBuddy(combo);
    }
    return combo;
}

// Unlike in entryBox and entryCombo, `label` is required here: it is read without a null check.
QComboBox* WindowControls::listCombo(const char* name, int left, int top, int width, int height,
                                     QLabel* label) {
    auto* combo = place(new QComboBox(mParent), name, left, top, width, height);
    // Coloured through its palette: a style sheet's rules for the list's popup were kept
    // after the window closed, some 1.5 KB each time a window with such a list opened.
    // Styles paint a closed list with the button's colour or with the window's (Fusion
    // under a dark palette), so both are yellow.
    setPaintedColour(combo, QPalette::Button, Palette::kYellowEntry);
    setPaintedColour(combo, QPalette::Window, Palette::kYellowEntry);
    nameComboBox(combo, label->text());
    label->setBuddy(combo);
    return combo;
}

QPushButton* WindowControls::button(const QString& caption, const char* name, int left, int top,
                                    int width, int height) {
    auto* button = place(new QPushButton(caption, mParent), name, left, top, width, height);
    button->setAccessibleName(spokenCaption(caption));
    // In a dialog a push button is auto-default from the start and could be pressed by Enter; this
    // turns that off.
    button->setAutoDefault(false);
    return button;
}

// Radio buttons with the same parent exclude one another, so a second, independent group of
// options needs a `parent` of its own. The coordinates then count from that parent.
QRadioButton* WindowControls::option(const QString& caption, const char* name, int left, int top,
                                     int width, int height, QWidget* parent) {
    auto* option = new QRadioButton(caption, parent != nullptr ? parent : mParent);
    place(option, name, left, top, width, height);
    option->setAccessibleName(spokenCaption(caption));
    return option;
}

QCheckBox* WindowControls::checkBox(const QString& caption, const char* name, int left, int top,
                                    int width, int height) {
    auto* box = place(new QCheckBox(caption, mParent), name, left, top, width, height);
    box->setAccessibleName(spokenCaption(caption));
    return box;
}

Grid* WindowControls::grid(const char* name, int left, int top, int width, int height,
                           int standardColumnTwips) {
    auto* grid = place(new Grid(mParent), name, left, top, width, height);
    setPaintedColour(grid, QPalette::Base, Palette::kWhiteRecords);
    // Same colour as the base, so rows look alike even where alternating colours are switched on.
    setPaintedColour(grid, QPalette::AlternateBase, Palette::kWhiteRecords);
    grid->setStandardColumnTwips(standardColumnTwips);
    QHeaderView* header = grid->horizontalHeader();
    // Headings that do not fit are not shortened to an ellipsis, which would lose words that
    // wrapping can still show.
    header->setTextElideMode(Qt::ElideNone);
    auto* style = new WrappingHeaderStyle;
    // QWidget::setStyle does not take ownership, so the header is made the style's parent and
    // deletes it when it goes itself.
    style->setParent(header);
    header->setStyle(style);
    return grid;
}

QuickHelpPanel* WindowControls::helpPanel(const char* name, int left, int top, int width,
                                          int height) {
    // The panel comes back hidden and not yet wired up; the window still has to call attach() on
    // it.
    return place(new QuickHelpPanel(mParent, name), name, left, top, width, height);
}

QFrame* WindowControls::strip(const char* name, int left, int top, int width, int height) {
    auto* frame = place(new QFrame(mParent), name, left, top, width, height);
    frame->setFrameShape(QFrame::Panel);
    frame->setFrameShadow(QFrame::Raised);
    fillBackground(frame, Palette::kLightGrey);
    // Sent to the bottom of the stacking order, so that the strip does not cover sibling buttons,
    // even those created before it.
    frame->lower();
    markDecoration(frame);
    return frame;
}
