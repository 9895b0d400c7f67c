#pragma once

#include <gtest/gtest.h>

#include <QDialog>
#include <QPushButton>
#include <QString>
#include <QTest>
#include <memory>
#include <vector>

#include "entrybox.h"
#include "modal.h"
#include "printjob.h"
#include "textprinter.h"

// A text printer that hands its whole text over when the job ends (a window owns its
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

// While it lives, print jobs go into keeping printers: the name of every job started and
// the text of every job that ended are kept.
class PrintCapture {
public:
    PrintCapture() {
        setPrinterMaker([this](const QString& jobName) {
            jobNames.push_back(jobName);
            return std::make_unique<KeepingPrinter>(texts);
        });
    }
    ~PrintCapture() { setPrinterMaker({}); }
    PrintCapture(const PrintCapture&) = delete;
    PrintCapture& operator=(const PrintCapture&) = delete;

    std::vector<QString> jobNames;
    std::vector<QString> texts;  // one for each printout that ended
};

// The next dialog is the header window: `header` is typed and the printout continued.
inline void answerPrintHeader(const QString& header) {
    ModalScripts::push([header](QDialog& dialog) {
        EXPECT_EQ(dialog.objectName(), QStringLiteral("PrinterHeaderInput"));
        auto* box = dialog.findChild<EntryBox*>(QStringLiteral("InFName"));
        ASSERT_NE(box, nullptr);
        box->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(box, header);
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("Acept")), Qt::LeftButton);
    });
}
