/*
 * Lets the user choose one of four day counts for the interest factor. The position in the caption
 * list serves as button id and as stored choice, so the order of the captions must stay as it is.
 * The choice is noted on each click and applied when the dialog closes.
 */
#include "mortirftable.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "placement.h"
#include "windowcontrols.h"
#include "zoom.h"

MortIrfTable::MortIrfTable(SharedState& /*state*/, MortgageState& mortgage, QWidget* parent)
    : QDialog(parent), mMortgage(mortgage) {
    setObjectName(QStringLiteral("MortIrfTable"));
    setWindowTitle(QStringLiteral("Accelerated payments"));
    setTwipsFixedSize(this, 3495, 3330);
    auto* frame = new QGroupBox(QStringLiteral(" Change interest rate factor - days "), this);
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setAccessibleName(spokenCaption(frame->title()));  // read with each option
    setTwipsGeometry(frame, 90, 90, 3315, 2370);
    useWindowFont(this);
    WindowControls c(this);
    auto* group = new QButtonGroup(this);
    const char* const captions[] = {"365.25", "365", "364", "363"};
    // Tops run 360, 860, 1360, 1860; the last option ends at 1860 + 315 = 2175, inside the frame's
    // height of 2370.
    for (int index = 0; index < 4; ++index) {
        const QByteArray name = "IRFactor" + QByteArray::number(index);
        // Placed in the frame's own coordinates.
        QRadioButton* option = c.option(QString::fromLatin1(captions[index]), name.constData(),
                                        1250, 360 + 500 * index, 915, 315, frame);
        group->addButton(option, index);
    }
    // button() gives null for an id outside 0 to 3, and then no option is checked. Done before the
    // connection, so showing the stored choice does not trigger the handler.
    if (QAbstractButton* chosen = group->button(mMortgage.DaysChoice)) chosen->setChecked(true);
    connect(group, &QButtonGroup::idToggled, this, [this](int index, bool on) {
        if (on) mMortgage.DaysChoice = index;
    });
    c.label(QStringLiteral("Most Financial Institutions use 365"), 90, 2520, 3300, 285, "Label1");
    QPushButton* exit = c.button(QStringLiteral("E&xit"), "ExitMort", 1170, 2850, 1245, 375);
    connect(exit, &QPushButton::clicked, this, &QDialog::accept);
    installPlacement(*this, DialogKind::DaysInYear);
}

// Exit, Escape and the close box all end here, as QDialog's accept() and reject() both call
// done().
void MortIrfTable::done(int result) {
    applyDaysChoice(mMortgage, mMortgage.DaysChoice);
    QDialog::done(result);
}
