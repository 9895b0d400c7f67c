#pragma once

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <memory>
#include <vector>

#include "dates.h"
#include "entrybox.h"
#include "findchild.h"
#include "grid.h"
#include "modal.h"
#include "mortgagewindow.h"
#include "qstringprinter.h"
#include "recordinghost.h"

// One mortgage or loan window, shown and active, with helpers that act as a user would.
class MortgageWindowTest : public ::testing::Test {
protected:
    void TearDown() override {
        EXPECT_EQ(ModalScripts::pending(), 0) << "a dialog the test expected was not shown";
        EXPECT_EQ(ModalScripts::unexpected(), 0) << "a dialog the test did not expect was shown";
        ModalScripts::setEnabled(true);
    }

    void open(int mortMode) {
        ModalScripts::setEnabled(true);
        state.MortMode = mortMode;
        state.CurrencySymbol = QStringLiteral("$");
        state.FirstPayDate = formatShortDate(QDate(2027, 1, 31));
        window = std::make_unique<MortgageWindow>(state, host);
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    template <typename W>
    W* find(const char* name) {
        return child<W>(*window, name);
    }
    EntryBox* box(const char* name) { return find<EntryBox>(name); }
    QString text(const char* name) {
        if (auto* label = window->findChild<QLabel*>(QString::fromLatin1(name)))
            return label->text();
        if (auto* combo = window->findChild<QComboBox*>(QString::fromLatin1(name))) {
            return combo->currentText();
        }
        if (auto* button = window->findChild<QPushButton*>(QString::fromLatin1(name))) {
            return button->text();
        }
        return find<QLineEdit>(name)->text();
    }
    Grid* grid() { return find<Grid>("MGrid"); }
    QString cell(int row, int column) { return grid()->text(row, column); }

    // Focuses an entry control and types into it as the user would.
    void typeInto(QWidget* control, const QString& keys) {
        control->setFocus(Qt::MouseFocusReason);
        QTest::keyClicks(QApplication::focusWidget(), keys);
    }
    // Moves the focus on to another control, which ends the edit.
    void leaveTo(const char* name) { find<QWidget>(name)->setFocus(Qt::TabFocusReason); }
    void click(const char* name) { QTest::mouseClick(find<QPushButton>(name), Qt::LeftButton); }
    // Opens a drop-down list, moves to one of its entries and takes it with Enter.
    void pick(const char* name, int index) {
        auto* combo = find<QComboBox>(name);
        combo->setFocus(Qt::MouseFocusReason);
        combo->showPopup();
        QAbstractItemView* list = combo->view();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(list->window()));
        list->setCurrentIndex(list->model()->index(index, 0));
        QTest::keyClick(list, Qt::Key_Return);
        for (int i = 0; i < 100 && list->isVisible(); ++i) QTest::qWait(10);
        EXPECT_FALSE(list->isVisible());
        EXPECT_EQ(combo->currentIndex(), index);
    }
    void calculate() { click("MCalc"); }

    // The next dialog is the message window; its number and its text are recorded.
    void expectMessage() {
        ModalScripts::push([this](QDialog& dialog) {
            messages.push_back(state.MsgNum);
            auto* text = dialog.findChild<QPlainTextEdit*>(QStringLiteral("Textmsg"));
            messageTexts.push_back(text != nullptr ? text->toPlainText() : QString());
        });
    }

    SharedState state;
    RecordingHost host;
    std::unique_ptr<MortgageWindow> window;
    std::vector<int> messages;
    std::vector<QString> messageTexts;
};
