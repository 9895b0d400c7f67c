#pragma once

#include <gtest/gtest.h>

#include <QWidget>

// The control named `name` inside `parent`; a test failure when there is none.
template <typename T>
T* child(QWidget& parent, const char* name) {
    T* widget = parent.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
}
