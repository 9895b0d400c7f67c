/*
 * Lays out the balance caption, two headings and two result fields, and refills them from the
 * figures of a refresh. show changes texts and colours only when netOk is set. Either way
 * nameFields runs last, because it builds the names of the fields from the caption then on the
 * label.
 */
#include "budgetnetbalances.h"

#include <QLabel>
#include <utility>

#include "accessiblename.h"
#include "budgetrefresh.h"
#include "palette.h"
#include "windowcontrols.h"

BudgetNetBalances::BudgetNetBalances(WindowControls& c) {
    const auto heading = [&c](const QString& caption, int left, int top, int width,
                              const char* name) {
        QLabel* label = c.label(caption, left, top, width, 255, name);
        fillBackground(label, Palette::kCyanHelp);
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        return label;
    };
    // The caption spans both columns: 2550 + 4410 = 6960, the right edge of the Budgeted column
    // (4800 + 2160).
    mCaption = heading(QStringLiteral(" Annual Net Balance"), 2550, 5160, 4410, "Label7");
    heading(QStringLiteral("Current"), 2550, 5445, 2160, "Label16");
    heading(QStringLiteral("Budgeted"), 4800, 5445, 2160, "Label15");
    mCurrent = c.resultField("NetBalance", 2550, 5715, 2160, 300);
    mBudgeted = c.resultField("NetBalanceBgt", 4800, 5715, 2160, 300);
    nameFields();
}

void BudgetNetBalances::show(const BudgetFigures& figures) {
    if (figures.netOk) {
        mCaption->setText(figures.netCaption);
        mCaption->setAccessibleName(figures.netCaption);
        const std::pair<QLabel*, bool> balances[] = {{mCurrent, figures.netNegative},
                                                     {mBudgeted, figures.netBudgetedNegative}};
        for (const auto& [field, negative] : balances) {
            // Black is set as well as red, or a field once negative would stay red. Working on a
            // copy of the field's palette keeps its other colours.
            QPalette palette = field->palette();
            palette.setColor(QPalette::WindowText,
                             negative ? Palette::kRedNegative : QColor(Qt::black));
            field->setPalette(palette);
        }
        mCurrent->setText(figures.netBalance);
        mBudgeted->setText(figures.netBalanceBudgeted);
    }
    nameFields();
}

// The opening caption starts with a blank, which is trimmed off for the names.
void BudgetNetBalances::nameFields() {
    // "Monthly Net Balance Current".
    const QString caption = mCaption->text().trimmed();
    nameResultField(mCurrent, caption + QStringLiteral(" Current"));
    nameResultField(mBudgeted, caption + QStringLiteral(" Budgeted"));
}
