#include <QRadioButton>

#include "mortgagewindowfixture.h"
#include "printjob.h"
#include "textprinter.h"

namespace {

// A text printer that hands its whole text over when the job ends (the window owns the
// printer only while it prints).
class KeepingPrinter : public TextPrinter {
public:
    explicit KeepingPrinter(std::vector<QString>& texts) : mTexts(texts) {}
    bool endDoc() override {
        const bool ended = TextPrinter::endDoc();
        mTexts.push_back(text());
        return ended;
    }

private:
    std::vector<QString>& mTexts;
};

// Print jobs go into text printers whose texts the test keeps.
class WindowPrintTest : public MortgageWindowTest {
protected:
    void SetUp() override {
        setPrinterMaker([this](const QString& jobName) {
            jobNames.push_back(jobName);
            return std::make_unique<KeepingPrinter>(texts);
        });
    }
    void TearDown() override {
        setPrinterMaker({});
        MortgageWindowTest::TearDown();
    }
    // The next dialog is the header window; `header` is typed and the printout continued.
    void answerHeader(const QString& header) {
        ModalScripts::push([header](QDialog& dialog) {
            auto* box = dialog.findChild<EntryBox*>(QStringLiteral("InFName"));
            ASSERT_NE(box, nullptr);
            box->setFocus(Qt::TabFocusReason);
            QTest::keyClicks(box, header);
            QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("Acept")), Qt::LeftButton);
        });
    }

    std::vector<QString> jobNames;
    std::vector<QString> texts;  // one for each printout that ended
};

TEST_F(WindowPrintTest, PrintingNeedsACalculation) {
    open(1);
    expectMessage();
    click("MPrinter");
    EXPECT_EQ(messages, std::vector<int>{1});
    calculate();
    typeInto(box("InPrincipal"), u"5"_qs);  // any change blanks the results
    expectMessage();
    click("MPrinter");
    EXPECT_EQ(messages, (std::vector<int>{1, 1}));
    EXPECT_TRUE(jobNames.empty());
}

TEST_F(WindowPrintTest, CancelledHeaderPrintsNothing) {
    open(1);
    calculate();
    ModalScripts::push([](QDialog& dialog) {
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("NAcept")), Qt::LeftButton);
    });
    click("MPrinter");
    EXPECT_EQ(state.HeaderText, u"1"_qs);
    EXPECT_TRUE(jobNames.empty());
}

TEST_F(WindowPrintTest, PrintsTheShownScheduleWithItsHeader) {
    open(2);
    find<QRadioButton>("Option1")->click();
    calculate();
    answerHeader(u"Car loan"_qs);
    click("MPrinter");
    ASSERT_EQ(jobNames, std::vector<QString>{u"Personal Loan Table"_qs});
    ASSERT_EQ(texts.size(), 1U);
    const QString& out = texts.front();
    EXPECT_TRUE(out.contains(u" Car loan"_qs));
    EXPECT_TRUE(out.contains(u" Personal Loan Table"_qs));
    EXPECT_TRUE(out.contains(u"No. Year     Payment     Payment       Balance      Interest      Principal"_qs));
    EXPECT_TRUE(out.contains(u"Total:"_qs));
    EXPECT_TRUE(out.contains(u"Monthly"_qs));
}

}  // namespace
