// The main of the window tests: one application object for all cases, on the offscreen
// platform, so that the tests run without a display, and in English whatever the desktop's
// language, as the tests read the window's English texts. Its screen is a full HD desktop, on
// which the window opens at its stored place, unless the run names offscreen screens of its own.
#include "TApplication.h"

#include <gtest/gtest.h>

int main(int argc, char* argv[]) {
    if (!qEnvironmentVariable("QT_QPA_PLATFORM").startsWith(QStringLiteral("offscreen:"))) {
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" TOVIX_TEST_SCREENS "/desktop.json");
    }
    qputenv("LANGUAGE", "en");
    TApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
