// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A Qt Test main for tests of the window: QTEST_MAIN's application, set up as the program sets
// up its own (fonts, the screen reader's view, the texts in the user's language).

#include "window/startup.h"

#include <QApplication>
#include <QtTest>

#define VELMIRO_TEST_MAIN(TestObject)                                                              \
    int main(int argc, char *argv[]) {                                                             \
        QApplication application(argc, argv);                                                      \
        application.setAttribute(Qt::AA_Use96Dpi, true);                                           \
        setUpApplication(application);                                                             \
        TestObject test;                                                                           \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
