// The main of the window tests: one application object for all cases, on the offscreen
// platform, so that the tests run without a display, and in English whatever the desktop's
// language, as the tests read the window's English texts.
#include "TApplication.h"

#include <gtest/gtest.h>

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("LANGUAGE", "en");
    TApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
