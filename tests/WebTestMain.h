#pragma once

#include "pages/EngineSetup.h"

#include <QApplication>
#include <QTest>

// main() for tests that use Qt WebEngine: the engine is set up as the program
// sets it up, before the application object exists.
#define HUEVANE_WEB_TEST_MAIN(TestClass)                                                           \
    int main(int argc, char* argv[]) {                                                             \
        huevane::prepareWebEngine();                                                               \
        QApplication app(argc, argv);                                                              \
        TestClass test;                                                                            \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
