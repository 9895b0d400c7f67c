#pragma once

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <memory>
#include <vector>

#include "findchild.h"
#include "modal.h"
#include "personalsettings.h"
#include "recordinghost.h"
#include "shownmessage.h"

// One planner window of type `Window`, shown and active once opened, with the helpers
// every planner's window tests act through. Every dialog a test expects must be shown,
// and no other.
template <typename Window>
class PlannerWindowTest : public ::testing::Test {
protected:
    void TearDown() override {
        EXPECT_EQ(ModalScripts::pending(), 0) << "a dialog the test expected was not shown";
        EXPECT_EQ(ModalScripts::unexpected(), 0) << "a dialog the test did not expect was shown";
        ModalScripts::setEnabled(true);
    }

    // Makes the window on the settings as the test set it, shows it and waits until it is active.
    void openWindow() {
        ModalScripts::setEnabled(true);
        window = std::make_unique<Window>(settings, host);
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    template <typename W>
    W* find(const char* name) {
        return child<W>(*window, name);
    }
    QString label(const char* name) { return find<QLabel>(name)->text(); }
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
    void pick(const char* name, const QString& item) {
        const int index = find<QComboBox>(name)->findText(item);
        ASSERT_GE(index, 0) << item.toStdString();
        pick(name, index);
    }

    // The next dialog is the message window; its number and text are recorded.
    void expectMessage() {
        ModalScripts::push([this](QDialog& dialog) {
            EXPECT_EQ(dialog.objectName(), QStringLiteral("Amsgbox"));
            messages.push_back(shownMessage(dialog));
            auto* text = dialog.findChild<QPlainTextEdit*>(QStringLiteral("Textmsg"));
            messageTexts.push_back(text != nullptr ? text->toPlainText() : QString());
        });
    }

    PersonalSettings settings;
    RecordingHost host;
    std::unique_ptr<Window> window;
    std::vector<int> messages;
    std::vector<QString> messageTexts;
};
