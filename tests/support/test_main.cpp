/*
 * Runs all tests in one QApplication that sees only argv[0], after gtest strips its flags.
 */
#include "forms/application.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    forms::prepareProcess();
    int qtArgc = 1;
    QApplication application(qtArgc, argv);
    return RUN_ALL_TESTS();
}
