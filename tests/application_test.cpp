/*
 * Checks how the application reports errors, what it calls itself and what its icon looks like.
 * The ErrorBox tests tie a failing handler to the Sound check box with ConnectGuarded, click it
 * and read from BoxCloser the box that came up; one calls TApplication::ShowException directly.
 * The wording rule for the box's text is tested by itself, without a window. The icon tests first
 * examine the resource's pixels, then compare the same image with the icons the application and
 * the window carry.
 */
#include "BoxCloser.h"
#include "ErrorBoxText.h"
#include "Guard.h"
#include "Icon.h"
#include "NamedRow.h"
#include "TApplication.h"
#include "Unit1.h"
#include "WindowDriver.h"

#include <QAbstractButton>
#include <QImage>
#include <QMessageBox>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

namespace {

// A message as thrown and the text the box makes of it, both in UTF-8.
struct TextCase : NamedRow {
    const char* message;
    const char* shown;
};

class ErrorText : public testing::TestWithParam<TextCase> {};

TEST_P(ErrorText, EndsWithAFullStopUnlessItAlreadyEndsLowerThanOne) {
    EXPECT_EQ(ErrorBoxText(QString::fromUtf8(GetParam().message)),
              QString::fromUtf8(GetParam().shown));
}

// The last character's code decides: up to the full stop, 0x2E, it is kept, as with the hyphen
// (0x2D) and the parenthesis (0x29). Above it a stop is added, as with the slash (0x2F), the digit
// 9 (0x39) and the question mark (0x3F).
INSTANTIATE_TEST_SUITE_P(
    Application, ErrorText,
    testing::Values(TextCase{"letter_gets_stop", "x", "x."}, TextCase{"full_stop_kept", "x.", "x."},
                    TextCase{"bang_kept", "x!", "x!"}, TextCase{"comma_kept", "x,", "x,"},
                    TextCase{"hyphen_kept", "x-", "x-"}, TextCase{"parenthesis_kept", "x)", "x)"},
                    TextCase{"space_kept", "x ", "x "},
                    TextCase{"question_mark_gets_stop", "x?", "x?."},
                    TextCase{"colon_gets_stop", "x:", "x:."},
                    TextCase{"slash_gets_stop", "x/", "x/."},
                    TextCase{"digit_gets_stop", "9", "9."}, TextCase{"empty_stays_empty", "", ""},
                    TextCase{"non_ascii_gets_stop", "Fehler \u00E4", "Fehler \u00E4."},
                    TextCase{"only_the_last_character_counts", ".x", ".x."}),
    RowName);

class ErrorBox : public testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so no test clicks in a window that is
    // not active.
    void SetUp() override { ASSERT_TRUE(ShowActive(form_)); }

    TForm1 form_;
    BoxCloser closer_;
};

TEST_F(ErrorBox, ShowsAThrownErrorTitledWithTheApplicationTitleAndGoesOn) {
    int calls = 0;
    ConnectGuarded(form_.CheckBox1, &QCheckBox::clicked, &form_, [&calls] {
        ++calls;
        throw std::runtime_error("Cannot open right.wav");
    });
    // With the window renamed, a box titled "Tovix" cannot have taken its title from the window.
    form_.setWindowTitle(QStringLiteral("Genius"));

    QTest::mouseClick(form_.CheckBox1, Qt::LeftButton);
    QTest::mouseClick(form_.CheckBox1, Qt::LeftButton);

    EXPECT_EQ(calls, 2) << "the second click is handled after the first box";
    ASSERT_EQ(closer_.Seen().size(), 2);
    for (const BoxSeen& box : closer_.Seen()) {
        EXPECT_EQ(box.title, QStringLiteral("Tovix"));
        EXPECT_EQ(box.text, QStringLiteral("Cannot open right.wav."));
        EXPECT_EQ(box.icon, QMessageBox::Critical);
        EXPECT_EQ(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        EXPECT_EQ(box.buttonCount, 1);
        EXPECT_EQ(box.modality, Qt::ApplicationModal);
    }
    EXPECT_EQ(form_.windowTitle(), QStringLiteral("Genius"));
}

TEST_F(ErrorBox, LetsTheOtherHandlersOfTheSameEventRun) {
    int later = 0;
    // Qt calls handlers in the order they were connected, so the throwing one runs first. If its
    // exception got out of the signal, the second would not be called.
    ConnectGuarded(form_.CheckBox1, &QCheckBox::clicked, &form_,
                   [] { throw std::logic_error("first"); });
    ConnectGuarded(form_.CheckBox1, &QCheckBox::clicked, &form_, [&later] { ++later; });

    QTest::mouseClick(form_.CheckBox1, Qt::LeftButton);

    EXPECT_EQ(later, 1);
    ASSERT_EQ(closer_.Seen().size(), 1);
    EXPECT_EQ(closer_.Seen().front().text, QStringLiteral("first."));
}

TEST_F(ErrorBox, NamesAnErrorThatCarriesNoMessage) {
    // An int is not a std::exception and has no what() to show, so a fixed text takes its place.
    // ShowException(nullptr) below must give the same one.
    ConnectGuarded(form_.CheckBox1, &QCheckBox::clicked, &form_, [] { throw 42; });

    QTest::mouseClick(form_.CheckBox1, Qt::LeftButton);

    ASSERT_EQ(closer_.Seen().size(), 1);
    EXPECT_EQ(closer_.Seen().front().text, QStringLiteral("An unexpected error occurred."));
}

TEST_F(ErrorBox, NamesAnUnknownErrorWhenThereIsNoException) {
    TApplication::ShowException(nullptr);

    ASSERT_EQ(closer_.Seen().size(), 1);
    EXPECT_EQ(closer_.Seen().front().text, QStringLiteral("An unexpected error occurred."));
}

// A receiver whose handler is a member function, as the window's handlers are.
class Failing : public QObject {
public:
    void Handler() {
        ++calls;
        throw std::out_of_range("Number too big:");
    }
    int calls = 0;
};

TEST_F(ErrorBox, GuardsAMemberFunctionHandler) {
    // A local object: when it goes at the end of the test, Qt drops the connection to it, while
    // the check box is still there.
    Failing receiver;
    ConnectGuarded(form_.CheckBox1, &QCheckBox::clicked, &receiver, &Failing::Handler);

    QTest::mouseClick(form_.CheckBox1, Qt::LeftButton);

    EXPECT_EQ(receiver.calls, 1);
    ASSERT_EQ(closer_.Seen().size(), 1);
    // The colon, 0x3A, sorts above the full stop, so a stop follows it.
    EXPECT_EQ(closer_.Seen().front().text, QStringLiteral("Number too big:."));
}

TEST_F(ErrorBox, GivesTheFocusBackToTheWindowAndControlThatHadIt) {
    ConnectGuarded(form_.CheckBox1, &QCheckBox::clicked, &form_,
                   [] { throw std::runtime_error("now"); });
    form_.SpinEdit2->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), form_.SpinEdit2);

    form_.CheckBox1->click(); // a click that leaves the focus where it is

    ASSERT_EQ(closer_.Seen().size(), 1);
    // The box is a window of its own and takes the activation while it is up, so the focus can be
    // read only after the form is active again.
    EXPECT_TRUE(QTest::qWaitForWindowActive(&form_));
    EXPECT_EQ(QApplication::focusWidget(), form_.SpinEdit2);
}

TEST(Application, IsNamedTovixAndCarriesTheProjectVersionAndDesktopEntry) {
    EXPECT_EQ(QApplication::applicationName(), QStringLiteral("Tovix"));
    // Compared with the build's macro, so a new version number needs no change here.
    EXPECT_EQ(QApplication::applicationVersion(), QStringLiteral(TOVIX_PROJECT_VERSION));
    EXPECT_EQ(QGuiApplication::desktopFileName(), QStringLiteral("org.tovix.tovix"));
}

TEST(Icon, IsABlueTOverDarkRedLetteringOnAnEdgedTile) {
    // One known pixel format, whatever the resource uses, so that pixel() gives colours with their
    // alpha. The qRgb values below have alpha 255, so matching them also means being opaque.
    const QImage icon =
        QImage(QString::fromLatin1(IconResource)).convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(icon.size(), QSize(32, 32));
    const QRgb blue = qRgb(0, 0, 255);
    const QRgb darkRed = qRgb(128, 0, 0);
    const QRgb tile = qRgb(255, 255, 255);
    const QRgb edge = qRgb(134, 134, 134);
    // Runs from 1 to 30 to leave out the corners, which gives 4 x 30 = 120 edge pixels.
    for (int i = 1; i < 31; ++i) {
        for (const QPoint& p : {QPoint(i, 0), QPoint(i, 31), QPoint(0, i), QPoint(31, i)}) {
            EXPECT_EQ(icon.pixel(p), edge) << p.x() << "," << p.y();
        }
    }
    int transparent = 0;
    // Both start outside the rows 0 to 31. If a colour were absent, the last comparison could
    // still pass, as -1 < 32 does; the check of the colour set catches that.
    int lowestBlue = -1;
    int highestRed = 32;
    QSet<QRgb> colours;
    for (int y = 0; y < icon.height(); ++y) {
        for (int x = 0; x < icon.width(); ++x) {
            const QRgb pixel = icon.pixel(x, y);
            if (qAlpha(pixel) == 0) {
                ++transparent;
                continue;
            }
            EXPECT_EQ(qAlpha(pixel), 255) << x << "," << y;
            colours.insert(pixel);
            if (pixel == blue) {
                // Rows are read from the top down, so the last blue pixel met is in the lowest
                // row, the one with the greatest y.
                lowestBlue = y;
            } else if (pixel == darkRed) {
                highestRed = std::min(highestRed, y);
            }
        }
    }
    EXPECT_EQ(transparent, 4) << "the tile's corners are rounded off";
    // Exactly these four: a blended pixel from smoothing or scaling would add a fifth.
    EXPECT_EQ(colours, (QSet<QRgb>{blue, darkRed, tile, edge}));
    EXPECT_LT(lowestBlue, highestRed) << "the T stands above the rest of the name";
}

TEST(Icon, IsTheWindowsIcon) {
    const QImage expected =
        QImage(QString::fromLatin1(IconResource)).convertToFormat(QImage::Format_ARGB32);
    // Two null images compare equal, so without this a resource that failed to load could match an
    // icon that is missing too.
    ASSERT_FALSE(expected.isNull());
    TForm1 form;
    // Asked for at 32 by 32, the size of the resource, so that no scaling changes the pixels.
    EXPECT_EQ(
        QApplication::windowIcon().pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32),
        expected);
    EXPECT_EQ(form.windowIcon().pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32),
              expected);
}

} // namespace
