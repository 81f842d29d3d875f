/*
 * Checks a quiz form, TForm1, from the outside: its layout, fonts, colours, tab order, scrolling,
 * icon text, sound loading and closing. Tests that need a form build their own, so quiz state does
 * not pass from one to the next; what they do share is process-wide, namely the application
 * palette and the loaded libraries. Table-driven suites take rows derived from NamedRow, and
 * RowName supplies the name of each case. Layout tests read widget properties without showing the
 * form, while those about pixels, focus or scroll bars show it first and wait for the window. The
 * colour tests grab an image and work on its pixels through small helpers, so they judge what is
 * drawn and not what a palette promises.
 */
#include "DarkPalette.h"
#include "FaceChoices.h"
#include "Faces.h"
#include "NamedRow.h"
#include "ProcessStats.h"
#include "SoundFolders.h"
#include "TextFit.h"
#include "Unit1.h"
#include "WindowDriver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <optional>
#include <ranges>
#include <string>
#include <utility>
#include <vector>

namespace {

// The text a control shows, whatever its kind.
QString ShownText(const QWidget* control) {
    // The casts go by base class, so TSpinEdit is reached through QAbstractSpinBox, TComboBox
    // through QComboBox, and a check box shares the button branch. A control of another kind marks
    // the test failed and yields an empty string, so a new kind needs a branch here before it can
    // have a row in Controls.
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        return label->text();
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
        return button->text();
    }
    if (const auto* box = qobject_cast<const QComboBox*>(control)) {
        return box->currentText();
    }
    if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(control)) {
        return spin->text();
    }
    ADD_FAILURE() << "unknown kind " << control->metaObject()->className();
    return {};
}

// One control as it stands straight after construction. Rows are filled by position, with the name
// in the NamedRow base first, so a reordered field silently shifts the meaning of neighbours of
// the same type. The text and hint are read as UTF-8, and an empty hint means the control has no
// tooltip.
struct ControlCase : NamedRow {
    const char* kind;
    QRect place;
    const char* text;
    const char* family;
    int pixels;
    const char* hint;
    bool enabled;
};

class Controls : public testing::TestWithParam<ControlCase> {};

TEST_P(Controls, StartAsLaidOut) {
    const ControlCase& expected = GetParam();
    TForm1 form;
    const QWidget* control = ControlNamed(form, expected.name);
    ASSERT_NE(control, nullptr);
    // Compares the exact class in the meta-object, so a plain QSpinBox would fail where TSpinEdit
    // is expected, although a cast to the base would accept it.
    EXPECT_STREQ(control->metaObject()->className(), expected.kind);
    EXPECT_EQ(control->geometry(), expected.place);
    EXPECT_EQ(ShownText(control), QString::fromUtf8(expected.text));
    // As laid out; a text too wide for its box at that size is drawn smaller (textfit_test). The
    // face itself where installed, else its stand-in; either way one that is installed, so the
    // face drawn is the face asked for and Qt searches for no fallback.
    const QFont font = LaidOutFont(*control);
    // The row holds the family the layout names and InstalledFace maps it to what this system has,
    // so the same table works whether or not that family is installed.
    EXPECT_EQ(font.family(), InstalledFace(QString::fromLatin1(expected.family)));
    EXPECT_EQ(QFontInfo(font).family(), font.family());
    EXPECT_EQ(font.pixelSize(), expected.pixels);
    EXPECT_EQ(font.weight(), QFont::Normal);
    EXPECT_FALSE(font.italic());
    EXPECT_FALSE(font.underline());
    EXPECT_EQ(control->toolTip(), QString::fromUtf8(expected.hint));
    EXPECT_EQ(control->isEnabled(), expected.enabled);
    // The form is never shown in this test, so isVisible would be false for each control.
    // isVisibleTo asks instead whether the control would appear once the form does.
    EXPECT_TRUE(control->isVisibleTo(&form));
}

constexpr char TNR[] = "Times New Roman";
constexpr char WindowFont[] = "MS Sans Serif";

INSTANTIATE_TEST_SUITE_P(
    Unit1, Controls,
    testing::Values(
        ControlCase{"Label1",
                    "QLabel",
                    {8, 32, 417, 105},
                    "Hello there ",
                    TNR,
                    80,
                    "The big problem",
                    true},
        ControlCase{
            "Label2", "QLabel", {8, 144, 505, 105}, "Have Fun", TNR, 80, "The scoreboard", true},
        ControlCase{
            "Label3", "QLabel", {248, 264, 127, 25}, "Number Upper Limit", TNR, 16, "", true},
        ControlCase{"BtnBegin",
                    "QPushButton",
                    {520, 144, 201, 105},
                    "Begin",
                    TNR,
                    80,
                    "Set a Problem",
                    true},
        ControlCase{
            "BtnGo", "QPushButton", {600, 32, 121, 105}, "GO", TNR, 80, "Test Answer", false},
        ControlCase{"btnClose",
                    "QPushButton",
                    {8, 264, 75, 25},
                    "Exit",
                    WindowFont,
                    11,
                    "Exit this fun and educational program :(",
                    true},
        ControlCase{"SpinEdit1",
                    "TSpinEdit",
                    {376, 264, 49, 29},
                    "20",
                    TNR,
                    16,
                    "Set the upper limit of operands.",
                    true},
        ControlCase{
            "SpinEdit2", "TSpinEdit", {424, 32, 169, 105}, "0", TNR, 80, "Answers go here", true},
        ControlCase{"btnCheat",
                    "QPushButton",
                    {88, 264, 75, 25},
                    "Cheat",
                    WindowFont,
                    11,
                    "Show me the answer as it is far too hard for me.",
                    false},
        ControlCase{"Operator",
                    "TComboBox",
                    {168, 264, 81, 27},
                    "Operator",
                    TNR,
                    16,
                    "Set the Operator + - x \u00F7",
                    true},
        ControlCase{"CheckBox1", "QCheckBox", {432, 264, 105, 25}, "Sound", TNR, 16, "", true}),
    RowName);

TEST(Unit1, TheFacesAskedForAreTheFacesDrawn) {
    TForm1 form;
    for (const QWidget* control : std::initializer_list<const QWidget*>{
             form.btnClose, form.Label1, form.Label3, form.SpinEdit2, form.CheckBox1}) {
        // This is the font in use now, which fitting may have made smaller, whereas Controls looks
        // at the laid-out one. QFontInfo reports the face Qt resolved, so a mismatch with the
        // requested family means a substitute was chosen.
        const QFont font = control->font();
        EXPECT_EQ(QFontInfo(font).family(), font.family()) << "no fallback stands in";
    }
    // The window font's stand-in keeps the 13-pixel line the layout rests on.
    if (form.btnClose->font().family() == QLatin1String("DejaVu Sans")) {
        EXPECT_EQ(QFontMetrics(form.btnClose->font()).height(), 13);
    }
}

// Each family the layout names is asked for as the system's first installed choice for it, or its
// last where none is installed; any other family as it is.
TEST(Faces, AreTheFirstInstalledChoiceOrElseTheLast) {
    // The installed check is passed in as a function, so the results do not depend on the fonts of
    // the machine running the test. With everything installed the first face wins; with only the
    // last one, or nothing at all, the answer is the last.
    const auto all = [](const QString&) { return true; };
    const auto none = [](const QString&) { return false; };
    for (const FaceChoice& choice : FaceChoices()) {
        const QString family = QString::fromLatin1(choice.family);
        const QString first = QString::fromLatin1(choice.faces[0]);
        const QString last = QString::fromLatin1(choice.faces[1]);
        EXPECT_EQ(ChosenFace(family, all), first) << choice.family;
        EXPECT_EQ(ChosenFace(family, [&](const QString& face) { return face == last; }), last)
            << choice.family;
        EXPECT_EQ(ChosenFace(family, none), last) << choice.family;
    }
    // A family with no entry in the table comes back unchanged even when nothing counts as
    // installed.
    EXPECT_EQ(ChosenFace(QStringLiteral("Courier New"), none), QStringLiteral("Courier New"));
}

TEST(Unit1, MakesItsControlsInLayoutOrderEachNamedForItsMember) {
    TForm1 form;
    const std::pair<const char*, QWidget*> declared[] = {
        {"BtnBegin", form.BtnBegin}, {"BtnGo", form.BtnGo},         {"btnClose", form.btnClose},
        {"Label1", form.Label1},     {"SpinEdit1", form.SpinEdit1}, {"SpinEdit2", form.SpinEdit2},
        {"Label2", form.Label2},     {"Label3", form.Label3},       {"btnCheat", form.btnCheat},
        {"Operator", form.Operator}, {"CheckBox1", form.CheckBox1},
    };
    const std::vector<QWidget*> created = ControlsOf(form);
    // Fatal on purpose: the loop below indexes the declared array by position in the created list,
    // so a longer list would read past its end.
    ASSERT_EQ(created.size(), std::size(declared));
    for (size_t i = 0; i < created.size(); ++i) {
        const auto& [name, member] = declared[i];
        EXPECT_EQ(created[i], member) << name;
        EXPECT_EQ(member->objectName().toStdString(), name);
        // The search is recursive, so it also catches a second widget deeper in the form that
        // carries the same name and would make a lookup by name ambiguous.
        EXPECT_EQ(form.findChildren<QWidget*>(QString::fromLatin1(name)).size(), 1) << name;
    }
}

TEST(Unit1, StartsWithTheValuesAndChoicesOfItsFields) {
    TForm1 form;
    EXPECT_EQ(form.SpinEdit1->MinValue(), 0);
    EXPECT_EQ(form.SpinEdit1->MaxValue(), 200);
    EXPECT_EQ(form.SpinEdit1->Value(), 20);
    EXPECT_EQ(form.SpinEdit2->MinValue(), 0);
    EXPECT_EQ(form.SpinEdit2->MaxValue(), 0);
    EXPECT_EQ(form.SpinEdit2->Value(), 0);
    const QStringList items{"+", "-", "x", QStringLiteral("\u00F7")};
    ASSERT_EQ(form.Operator->count(), items.size());
    for (int i = 0; i < form.Operator->count(); ++i) {
        EXPECT_EQ(form.Operator->itemText(i), items[i]);
    }
    // No item is selected at the start, yet the Controls table expects the box to show the word
    // Operator. That text is therefore a caption outside the four choices, and code that maps the
    // index to an operation must cope with -1.
    EXPECT_EQ(form.Operator->currentIndex(), -1);
    EXPECT_FALSE(form.CheckBox1->isChecked());
    for (const QPushButton* button : {form.BtnBegin, form.BtnGo, form.btnClose, form.btnCheat}) {
        EXPECT_FALSE(button->isDefault()) << button->text().toStdString();
    }
}

TEST(Unit1, FormCreateResetsTheQuiz) {
    // Nothing is shown or clicked here, so these values must already be in place when the
    // constructor returns. The operator is then plus although the combo box has no selection.
    TForm1 form;
    EXPECT_EQ(form.Quiz.OpChar, U'+');
    EXPECT_EQ(form.Quiz.Score, 0);
    EXPECT_EQ(form.Quiz.Completed, 0);
    EXPECT_EQ(form.Quiz.ProblemText(), "0 + 0 = ");
}

TEST(Unit1, TabsThroughTheControlsInTheirTabOrder) {
    TForm1 form;
    const std::vector<QWidget*> expected{form.BtnBegin,  form.BtnGo,     form.btnClose,
                                         form.SpinEdit1, form.SpinEdit2, form.btnCheat,
                                         form.Operator,  form.CheckBox1};
    std::vector<QWidget*> chain;
    // The focus chain is a ring, so the walk ends when it comes back to the form. It also passes
    // through labels and Qt's internal children, which is why it keeps just the expected widgets
    // and compares their order. Disabled controls remain in the chain, so BtnGo and btnCheat are
    // found even though they start disabled.
    for (QWidget* next = form.nextInFocusChain(); next != &form; next = next->nextInFocusChain()) {
        if (std::ranges::find(expected, next) != expected.end()) {
            chain.push_back(next);
        }
    }
    EXPECT_EQ(chain, expected);
    for (QWidget* control : expected) {
        EXPECT_TRUE(control->focusPolicy() & Qt::TabFocus) << control->metaObject()->className();
    }
    for (const QLabel* label : {form.Label1, form.Label2, form.Label3}) {
        EXPECT_FALSE(label->focusPolicy() & Qt::TabFocus);
    }
    EXPECT_FALSE(form.focusPolicy() & Qt::TabFocus);
}

TEST(Unit1, OpensAsTovixAtItsPlaceShowingEveryControlUnscrolled) {
    TForm1 form;
    form.show();
    // Waits for activation and not just exposure, because QApplication::focusWidget, checked last,
    // is null until a window of the program is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Tovix"));
    EXPECT_EQ(form.pos(), QPoint(271, 248));
    // The size is the extent of the controls: BtnBegin ends at 520 + 201 = 721 across and
    // SpinEdit1 at 264 + 29 = 293 down. Moving either edge changes when scroll bars appear.
    EXPECT_EQ(form.viewport()->size(), QSize(721, 293));
    EXPECT_FALSE(form.horizontalScrollBar()->isVisible());
    EXPECT_FALSE(form.verticalScrollBar()->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), form.BtnBegin);
}

QColor PixelAt(const QImage& image, QPoint point) {
    return image.pixelColor(point);
}

TEST(Unit1, PaintsTheLargeLabelsWhiteOnTheButtonFace) {
    TForm1 form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    const QImage window = form.grab().toImage();
    const QColor face = form.palette().color(QPalette::Button);
    // The points lie just inside the controls' edges, clear of the text. Label1 starts at (8, 32),
    // so (9, 33) is one pixel in; Label2 spans x from 8 to 512, so 510 shows that the white
    // reaches its right end. The last two points are outside the controls.
    EXPECT_EQ(PixelAt(window, {9, 33}), QColor(Qt::white)) << "Label1";
    EXPECT_EQ(PixelAt(window, {510, 145}), QColor(Qt::white)) << "Label2";
    EXPECT_EQ(PixelAt(window, {373, 265}), face) << "Label3 shows the window";
    EXPECT_EQ(PixelAt(window, {4, 4}), face);
    EXPECT_EQ(PixelAt(window, {720, 292}), face);
    EXPECT_EQ(form.Label1->palette().color(QPalette::WindowText),
              form.palette().color(QPalette::WindowText));
}

// WCAG 2 relative luminance and contrast ratio.
double Luminance(QColor colour) {
    // Undoes the sRGB curve on a channel from 0 to 1. The weights below add up to 1, so white
    // gives 1 and black 0, while a grey at half intensity gives only about 0.21.
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

double Contrast(QColor a, QColor b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    // The lighter colour goes on top, so the order of the arguments does not matter. White against
    // black gives 1.05 / 0.05 = 21 and equal colours give 1, the lowest possible; the added 0.05
    // also keeps the division defined for black.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The ground a label paints and the colour of its text, read from its pixels in `window` less a
// 2-pixel rim that a neighbour may overlap: the ground at the top left corner, the text in the
// pixel that stands out most from it. Also how many pixels are not ground, to show that the text
// was drawn at all.
struct LabelColours {
    QColor ground;
    QColor text;
    int inked;
};

LabelColours ReadColours(const QImage& window, const QRect& label) {
    // Label1 ends at 8 + 417 = 425 while SpinEdit2 begins at 424, so they share a column that may
    // show the spin box. Without the trimmed rim its pixels could be taken for the label's text.
    const QRect place = label.adjusted(2, 2, -2, -2);
    LabelColours colours{window.pixelColor(place.topLeft()), {}, 0};
    double strongest = 0;
    // QRect's bottom and right are the last pixels inside the rectangle, hence the inclusive
    // comparisons.
    for (int y = place.top(); y <= place.bottom(); ++y) {
        for (int x = place.left(); x <= place.right(); ++x) {
            const QColor pixel = window.pixelColor(x, y);
            colours.inked += pixel != colours.ground;
            // Antialiased edges blend text and ground, so the strongest contrast picks out the
            // core of a stroke. On a blank label the first pixel gives 1 and is kept, leaving text
            // equal to ground, which fails the 4.5 limit in the caller instead of passing
            // unnoticed.
            if (const double contrast = Contrast(pixel, colours.ground); contrast > strongest) {
                strongest = contrast;
                colours.text = pixel;
            }
        }
    }
    return colours;
}

struct ThemeCase : NamedRow {
    // A function and not a palette, so it runs inside the test body. The light case thus reads the
    // application's palette at that moment, not while the test table is being set up.
    std::function<QPalette()> palette;
    // The exact ground and text the labels keep under this palette, where the layout fixes them.
    std::optional<std::pair<QColor, QColor>> groundAndText;
};

class Theme : public testing::TestWithParam<ThemeCase> {};

TEST_P(Theme, KeepsTheSumAndScoreReadable) {
    const QPalette before = QApplication::palette();
    // Set before the form is built, so its constructor already sees this palette. The guard
    // restores the old one even when an ASSERT returns early, and since it is declared before the
    // form, the form is destroyed first.
    QApplication::setPalette(GetParam().palette());
    const auto restore = qScopeGuard([&] { QApplication::setPalette(before); });
    TForm1 form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    // Grabs the content widget and not the scroll area, because the labels' geometry is used
    // directly as coordinates in this image.
    const QImage window = form.widget()->grab().toImage();
    for (const QLabel* label : {form.Label1, form.Label2}) {
        const LabelColours colours = ReadColours(window, label->geometry());
        const std::string name = label->text().toStdString();
        EXPECT_GT(colours.inked, 500) << name;
        EXPECT_GE(Contrast(colours.text, colours.ground), 4.5)
            << name << ": " << colours.text.name().toStdString() << " on "
            << colours.ground.name().toStdString();
        // Rows without fixed colours, such as the dark one, are held to the contrast ratio alone.
        if (GetParam().groundAndText) {
            EXPECT_EQ(colours.ground, GetParam().groundAndText->first) << name;
            EXPECT_EQ(colours.text, GetParam().groundAndText->second) << name;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Unit1, Theme,
                         testing::Values(ThemeCase{"light_as_laid_out",
                                                   [] { return QApplication::palette(); },
                                                   std::pair{QColor(Qt::white), QColor(Qt::black)}},
                                         ThemeCase{"adwaita_dark", AdwaitaDark, std::nullopt}),
                         RowName);

// The largest difference of one colour channel between two images of the same size.
int LargestDifference(const QImage& a, const QImage& b) {
    // A size mismatch is reported without stopping, so the loops stay within the smaller width and
    // height to keep the pixel reads inside both images.
    EXPECT_EQ(a.size(), b.size());
    int largest = 0;
    for (int y = 0; y < std::min(a.height(), b.height()); ++y) {
        for (int x = 0; x < std::min(a.width(), b.width()); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)),
                                std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
        }
    }
    return largest;
}

// A label's text too wide for it at the laid-out size is drawn whole at a smaller size of the
// same face, aligned as laid out: the rendering is the matching part of a label wide enough for
// the text at that size, and nothing of the text lies outside that part. The problem still ends
// next to the answer field; the score stays centred.
struct FitCase : NamedRow {
    const char* label;
    const char* text;
};

class LabelFit : public testing::TestWithParam<FitCase> {};

TEST_P(LabelFit, DrawsTheWholeTextSmallerAlignedAsLaidOut) {
    TForm1 form;
    auto* label = qobject_cast<QLabel*>(ControlNamed(form, GetParam().label));
    ASSERT_NE(label, nullptr);
    const QString text = QString::fromUtf8(GetParam().text);
    label->setText(text);
    FitText(*label);
    const QFont laidOut = LaidOutFont(*label);
    // Makes sure the case tests something: if the text fitted at its laid-out size, there would be
    // no reason to shrink it and the checks below would prove nothing.
    ASSERT_GT(QFontMetrics(laidOut).horizontalAdvance(text), label->width());
    EXPECT_EQ(label->font().family(), laidOut.family());
    EXPECT_LT(label->font().pixelSize(), laidOut.pixelSize());

    constexpr int Spare = 800; // on each side of the label, so a centred text stays centred
    QLabel whole(text);
    // The reference copies the font after fitting, not the laid-out one, along with the colours
    // and alignment. Width is then the only intended difference, so the two renderings can be
    // compared pixel by pixel.
    whole.setFont(label->font());
    whole.setPalette(label->palette());
    whole.setBackgroundRole(label->backgroundRole());
    whole.setForegroundRole(label->foregroundRole());
    whole.setAutoFillBackground(label->autoFillBackground());
    whole.setAlignment(label->alignment());
    whole.resize(label->width() + 2 * Spare, label->height());

    // One common format without alpha, so differences come from the drawing and not from how each
    // grab stores its pixels.
    const QImage shown = label->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage full = whole.grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Where the label's own area falls in the wide one. Centred text keeps its middle, so the
    // slice starts after one margin, at 800; right-aligned text moves with the right edge, past
    // both margins, so it starts at 1600.
    const int left = label->alignment() & Qt::AlignRight ? 2 * Spare : Spare;
    // Glyphs may sit a fraction of a pixel apart in the two labels, which shades their edges
    // slightly differently; a text moved by a whole pixel or more differs far more.
    EXPECT_LE(LargestDifference(shown, full.copy(left, 0, label->width(), label->height())), 16);
    EXPECT_GT(LargestDifference(shown, full.copy(left + 1, 0, label->width(), label->height())),
              64);
    QImage ground(full.size(), QImage::Format_RGB32);
    // The corner pixel stands for the ground, as it lies at least 800 pixels left of the slice.
    // Comparing the strips beside the slice with this flat image shows whether any text spills
    // out.
    ground.fill(full.pixel(0, 0));
    EXPECT_EQ(LargestDifference(full.copy(0, 0, left, full.height()),
                                ground.copy(0, 0, left, full.height())),
              0)
        << "text left of the label";
    // For a right-aligned label this strip is empty: with Label1, 1600 + 417 = 2017 is the full
    // width. Only centred text has anything to check on this side.
    const int right = left + label->width();
    EXPECT_EQ(LargestDifference(full.copy(right, 0, full.width() - right, full.height()),
                                ground.copy(right, 0, full.width() - right, full.height())),
              0)
        << "text right of the label";
}

INSTANTIATE_TEST_SUITE_P(
    Unit1, LabelFit,
    testing::Values(FitCase{"problem_keeps_its_right_end", "Label1", "1234567 \u00F7 89 = 8"},
                    FitCase{"score_stays_centred", "Label2", "Score = 12345/67890"}),
    RowName);

// The client size to give the form and which bars must then show. The content stays 721 by 293
// whatever the size.
struct ScrollCase : NamedRow {
    QSize client;
    bool horizontal;
    bool vertical;
};

class Scrolling : public testing::TestWithParam<ScrollCase> {};

TEST_P(Scrolling, ShowsABarExactlyWhereTheControlsDoNotFit) {
    TForm1 form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    std::vector<QRect> places;
    const std::vector<QWidget*> controls = ControlsOf(form);
    for (QWidget* control : controls) {
        places.push_back(control->geometry());
    }
    // Scrolling would move the content widget inside the viewport, so its position is recorded to
    // show that resizing alone leaves it in place.
    const QPoint contentAt = form.widget()->pos();

    form.resize(GetParam().client);
    // The window system may settle the size later, so this waits for it, and the events then
    // processed let the scroll area update its bars before they are read.
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.size() == GetParam().client; }));
    QCoreApplication::processEvents();

    EXPECT_EQ(form.horizontalScrollBar()->isVisible(), GetParam().horizontal);
    EXPECT_EQ(form.verticalScrollBar()->isVisible(), GetParam().vertical);
    EXPECT_EQ(form.widget()->size(), QSize(721, 293));
    EXPECT_EQ(form.widget()->pos(), contentAt);
    for (size_t i = 0; i < places.size(); ++i) {
        EXPECT_EQ(controls[i]->geometry(), places[i]) << controls[i]->objectName().toStdString();
    }
}

// A bar takes room from the other direction. At 720 by 293 the width is one pixel short, the
// horizontal bar then covers part of the height, and so the vertical bar is needed too. At 600 by
// 400 enough height is left over for the horizontal bar to appear alone.
INSTANTIATE_TEST_SUITE_P(Unit1, Scrolling,
                         testing::Values(ScrollCase{"exact_fit", {721, 293}, false, false},
                                         ScrollCase{"larger", {1000, 600}, false, false},
                                         ScrollCase{"narrower", {600, 400}, true, false},
                                         ScrollCase{"lower", {900, 200}, false, true},
                                         ScrollCase{"smaller", {300, 150}, true, true},
                                         ScrollCase{"one_pixel_narrower", {720, 293}, true, true}),
                         RowName);

TEST(Unit1, TheTaskBarNamesTheProgramNotTheCaption) {
    TForm1 form;
    EXPECT_EQ(form.windowIconText(), QStringLiteral("Tovix"));
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    // Starts one point short, so a single right answer brings the score to 100. Begin has to be
    // clicked before the answer is read, since it sets the problem, and BtnGo is disabled until
    // then.
    form.Quiz.Score = 99;
    form.Quiz.Completed = 99;
    QTest::mouseClick(form.BtnBegin, Qt::LeftButton);
    form.SpinEdit2->SetValue(form.Quiz.CorrectAnswer());
    QTest::mouseClick(form.BtnGo, Qt::LeftButton);
    // The caption must really have changed; otherwise the unchanged icon text would prove nothing.
    ASSERT_NE(form.windowTitle(), QStringLiteral("Tovix")) << "a score of 100 is celebrated";
    EXPECT_EQ(form.windowIconText(), QStringLiteral("Tovix"));
}

// No other case of this program ticks Sound, so the module is in the process only once this
// case has ticked it.
TEST(Unit1, LoadsTheSoundModuleWhenSoundIsTickedNotAtStartUp) {
    TForm1 form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    EXPECT_FALSE(form.MediaPlayer1.ModuleLoaded());
    // Asks the process and not just the player, so a module loaded by some other route at start-up
    // would also be noticed.
    EXPECT_FALSE(LibraryLoaded(ProgramSoundModule().filename()));

    QTest::mouseClick(form.CheckBox1, Qt::LeftButton);
    // Confirms that the click landed on the box, so a failure below points to the loading and not
    // to the mouse event.
    ASSERT_TRUE(form.CheckBox1->isChecked());
    EXPECT_TRUE(form.MediaPlayer1.ModuleLoaded());
    EXPECT_TRUE(LibraryLoaded(ProgramSoundModule().filename()));
    EXPECT_FALSE(form.MediaPlayer1.IsOpen()) << "loading opens no device";
}

TEST(Unit1, ClosingByTheCloseBoxEndsTheEventLoop) {
    TForm1 form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    // The zero delay queues the close until exec is running, and it goes through the native window
    // handle, which exists only once the form has been shown. Closing the last window makes Qt
    // leave the loop with code 0.
    QTimer::singleShot(0, &form, [&form] { form.windowHandle()->close(); });
    // Turns a hang into a failure: if the close does not end the loop, exec returns 1 after ten
    // seconds.
    QTimer::singleShot(10000, qApp,
                       [] { QCoreApplication::exit(1); }); // never reached when it works
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_FALSE(form.isVisible());
}

} // namespace
