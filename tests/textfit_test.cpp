// Every text the window shows stands whole in its control's box: in each state a game reaches, in
// every language the program speaks, under a light and a dark palette. Read from the pixels of
// the real window: a text cut at its box's edge leaves glyph pixels in the box's outermost
// columns, and shows less than the whole text would.
#include "DarkPalette.h"
#include "TextFit.h"
#include "Translations.h"
#include "Unit1.h"
#include "WindowDriver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QtMath>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

namespace {

// A drawn text is whole when it spans at least as many columns as the same text drawn alone,
// less what the faintest smoothed edge pixels may lose on either side.
constexpr int SpanTolerance = 3;

void AnswerRightly(TForm1& form) {
    form.SpinEdit2->SetValue(form.Quiz.CorrectAnswer());
    form.BtnGo->click();
}

void AnswerWrongly(TForm1& form) {
    form.SpinEdit2->SetValue(form.Quiz.CorrectAnswer() + 1);
    form.BtnGo->click();
}

void PickOperator(TForm1& form, const char* op) {
    const QString text = QString::fromUtf8(op);
    form.Operator->SetText(text);
    emit form.Operator->Change(text); // as a pick from the list reports it
}

// Multiplication at the highest limit until a sum's answer has five digits, then a wrong answer
// and the cheat, which writes that answer into the field.
void CheatOnFiveDigits(TForm1& form) {
    PickOperator(form, "x");
    form.SpinEdit1->SetValue(200);
    form.Quiz.SeedRandom(19);
    for (int tries = 0; tries < 100; ++tries) {
        form.BtnBegin->click();
        if (form.Quiz.CorrectAnswer() >= 10000) {
            AnswerWrongly(form);
            form.btnCheat->click();
            return;
        }
        AnswerRightly(form);
    }
    FAIL() << "no five-digit answer in 100 sums";
}

// The score line at Begin with `solved` of `completed` before it.
std::function<void(TForm1&)> ScoreOf(int32_t solved, int32_t completed) {
    return [=](TForm1& form) {
        form.Quiz.Score = solved;
        form.Quiz.Completed = completed;
        form.BtnBegin->click();
    };
}

struct State {
    const char* name;
    std::function<void(TForm1&)> reach;
};

const State States[] = {
    {"start", [](TForm1&) {}},
    {"begin", [](TForm1& form) { form.BtnBegin->click(); }},
    {"wrong_answer",
     [](TForm1& form) {
         form.BtnBegin->click();
         AnswerWrongly(form);
     }},
    {"cheat_on_five_digits", CheatOnFiveDigits},
    {"score_99_of_100", ScoreOf(99, 100)},
    {"score_100_of_100", ScoreOf(100, 100)},
    {"score_1000_of_1000", ScoreOf(1000, 1000)},
    {"score_9999_of_9999", ScoreOf(9999, 9999)},
};

constexpr const char* Languages[] = {"en", "de", "es", "fr", "it", "nl", "pt_BR"};

enum class Palette { Light, Dark };

void PrintTo(const State& state, std::ostream* out) {
    *out << state.name;
}

void PrintTo(Palette palette, std::ostream* out) {
    *out << (palette == Palette::Dark ? "dark" : "light");
}

// The widget that draws a control's text: a spin field or a combo box draws it in a line edit.
QWidget* Drawer(QWidget* control) {
    if (auto* edit = control->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly)) {
        return edit;
    }
    return control;
}

QString TextOf(const QWidget* drawer) {
    if (const auto* label = qobject_cast<const QLabel*>(drawer)) {
        return label->text();
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(drawer)) {
        return button->text();
    }
    return qobject_cast<const QLineEdit*>(drawer)->text();
}

void SetTextOf(QWidget* drawer, const QString& text) {
    if (auto* label = qobject_cast<QLabel*>(drawer)) {
        label->setText(text);
    } else if (auto* button = qobject_cast<QAbstractButton*>(drawer)) {
        button->setText(text);
    } else {
        auto* edit = qobject_cast<QLineEdit*>(drawer);
        const int cursor = edit->cursorPosition();
        edit->setText(text);
        edit->setCursorPosition(cursor);
    }
}

// The box a control may draw its text in, in the drawer's coordinates: a label's whole area, a
// button's inside its bevel, a check box's beside its box, a line edit's whole area.
QRect TextBox(const QWidget* drawer) {
    const auto* button = qobject_cast<const QAbstractButton*>(drawer);
    if (!button) {
        return drawer->rect();
    }
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    if (qobject_cast<const QCheckBox*>(button)) {
        return button->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, button);
    }
    const auto* push = qobject_cast<const QPushButton*>(button);
    if (push && push->autoDefault()) {
        option.features |= QStyleOptionButton::AutoDefaultButton;
    }
    return button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
}

// The edge a control starts its text from: a label's alignment, a check box's left. A line
// edit keeps a margin at its start, and a button centres its text.
Qt::Alignment Anchor(const QWidget* drawer) {
    if (const auto* label = qobject_cast<const QLabel*>(drawer)) {
        return label->alignment() & (Qt::AlignLeft | Qt::AlignRight);
    }
    if (qobject_cast<const QCheckBox*>(drawer)) {
        return Qt::AlignLeft;
    }
    return {};
}

QImage Grab(QWidget* widget) {
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The columns, left to right, in which `a` and `b` differ anywhere.
std::vector<bool> DifferingColumns(const QImage& a, const QImage& b) {
    std::vector<bool> columns(static_cast<size_t>(a.width()), false);
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y)) {
                columns[static_cast<size_t>(x)] = true;
            }
        }
    }
    return columns;
}

struct Span {
    int first = -1;
    int last = -1;
    int Width() const { return first < 0 ? 0 : last - first + 1; }
};

Span SpanOf(const std::vector<bool>& columns) {
    Span span;
    for (int x = 0; x < static_cast<int>(columns.size()); ++x) {
        if (columns[static_cast<size_t>(x)]) {
            span.first = span.first < 0 ? x : span.first;
            span.last = x;
        }
    }
    return span;
}

// The columns the text spans drawn alone in `font`, black on white.
int SpanAlone(const QString& text, const QFont& font) {
    const QFontMetrics metrics(font);
    QImage image(metrics.horizontalAdvance(text) + 4 * metrics.height(), 2 * metrics.height(),
                 QImage::Format_RGB32);
    image.fill(Qt::white);
    QImage blank = image.copy();
    {
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QPointF(2 * metrics.height(), metrics.ascent()), text);
    }
    return SpanOf(DifferingColumns(image, blank)).Width();
}

using Case = std::tuple<State, const char*, Palette>;

class WholeText : public testing::TestWithParam<Case> {
protected:
    void SetUp() override {
        const auto& [state, language, palette] = GetParam();
        savedPalette_ = QApplication::palette();
        if (palette == Palette::Dark) {
            QApplication::setPalette(AdwaitaDark());
        }
        translations_.emplace(QLocale(QString::fromLatin1(language)));
        if (QString::fromLatin1(language) != QLatin1String("en")) {
            ASSERT_EQ(translations_->Language(), QString::fromLatin1(language));
        }
    }

    void TearDown() override {
        translations_.reset();
        QApplication::setPalette(savedPalette_);
    }

private:
    QPalette savedPalette_;
    std::optional<Translations> translations_;
};

TEST_P(WholeText, EveryControlShowsItsWholeText) {
    const State& state = std::get<0>(GetParam());
    TForm1 form;
    state.reach(form);
    if (HasFatalFailure()) {
        return;
    }
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));

    // What the program wrote, read back whole: never elided, never cut short.
    if (state.name != std::string("start")) {
        EXPECT_EQ(form.Label1->text(), QString::fromStdString(form.Quiz.ProblemText()));
    }
    if (std::string(state.name).starts_with("score")) {
        EXPECT_EQ(form.Label2->text(), QString::fromStdString(form.Quiz.ScoreText()));
    }
    if (state.name == std::string("cheat_on_five_digits")) {
        EXPECT_EQ(form.SpinEdit2->text(), QString::number(form.Quiz.CorrectAnswer()));
        EXPECT_EQ(form.Label2->text(), QString::fromStdString(form.Quiz.Text(CheatText)));
    }

    for (QWidget* control : ControlsOf(form)) {
        QWidget* drawer = Drawer(control);
        const QString text = TextOf(drawer);
        if (text.isEmpty()) {
            continue;
        }
        const std::string name = control->objectName().toStdString() + " \"" + text.toStdString() +
                                 "\" at " + std::to_string(drawer->font().pixelSize()) + " px";
        const QImage shown = Grab(drawer);
        SetTextOf(drawer, QString());
        const QImage blank = Grab(drawer);
        SetTextOf(drawer, text);
        ASSERT_EQ(TextOf(drawer), text) << name;

        const std::vector<bool> glyphs = DifferingColumns(shown, blank);
        const QRect box = TextBox(drawer);
        const Span span = SpanOf(glyphs);
        ASSERT_GT(span.Width(), 0) << name << ": no text drawn";
        // A text starts at the edge it is aligned to; it can be cut only at the others.
        const Qt::Alignment anchor = Anchor(drawer);
        if (!(anchor & Qt::AlignLeft)) {
            EXPECT_GT(span.first, box.left()) << name << ": touches or passes its box's left edge";
        }
        if (!(anchor & Qt::AlignRight)) {
            EXPECT_LT(span.last, box.right()) << name << ": touches or passes its box's right edge";
        }
        EXPECT_GE(span.Width(), SpanAlone(text, drawer->font()) - SpanTolerance)
            << name << ": less is drawn than the whole text";
    }
}

// The laid-out font stays where the text fits: in English, the start screen's texts but the
// limit caption and the operator box's, which are too wide for their boxes, and the sum, a
// three-digit answer and the verdicts of a game.
TEST(WholeText, TextsThatFitKeepTheirLaidOutFont) {
    TForm1 form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    for (const char* name : {"Label1", "Label2", "BtnBegin", "BtnGo", "btnClose", "btnCheat",
                             "CheckBox1", "SpinEdit1", "SpinEdit2"}) {
        QWidget* control = ControlNamed(form, name);
        EXPECT_EQ(Drawer(control)->font(), LaidOutFont(*control)) << name;
    }
    for (const char* name : {"Label3", "Operator"}) {
        QWidget* control = ControlNamed(form, name);
        EXPECT_LT(Drawer(control)->font().pixelSize(), LaidOutFont(*control).pixelSize()) << name;
    }
    form.BtnBegin->click();
    form.SpinEdit2->SetValue(287);
    EXPECT_EQ(Drawer(form.SpinEdit2)->font(), LaidOutFont(*form.SpinEdit2)) << "287";
    form.SpinEdit2->SetValue(1238);
    EXPECT_LT(Drawer(form.SpinEdit2)->font().pixelSize(), LaidOutFont(*form.SpinEdit2).pixelSize())
        << "1238";
    EXPECT_EQ(form.Label1->font(), LaidOutFont(*form.Label1)) << "the sum";
    AnswerWrongly(form);
    EXPECT_EQ(form.Label2->font(), LaidOutFont(*form.Label2)) << "Try Harder";
    AnswerRightly(form);
    EXPECT_EQ(form.Label2->font(), LaidOutFont(*form.Label2)) << "Well done";
}

// Typed digits shrink the answer so that every one shows, and each lands where the caret is.
TEST(WholeText, TypedDigitsLandAtTheCaretWhileTheAnswerShrinks) {
    TForm1 form;
    ASSERT_TRUE(ShowActive(form));
    QLineEdit* edit = form.SpinEdit2->findChild<QLineEdit*>();
    Type(form.SpinEdit2, QStringLiteral("12345"));
    const int fivePixels = edit->font().pixelSize();
    EXPECT_LT(fivePixels, LaidOutFont(*form.SpinEdit2).pixelSize());
    QTest::keyClick(form.SpinEdit2, Qt::Key_Home);
    QTest::keyClick(form.SpinEdit2, Qt::Key_Right);
    QTest::keyClicks(form.SpinEdit2, QStringLiteral("9"));
    EXPECT_EQ(form.SpinEdit2->text(), QStringLiteral("192345"));
    EXPECT_EQ(edit->cursorPosition(), 2);
    EXPECT_LT(edit->font().pixelSize(), fivePixels);
    edit->repaint(); // the line edit scrolls its text as it paints
    EXPECT_EQ(edit->cursorPositionAt({1, edit->height() / 2}), 0) << "the first digit shows";
    QTest::keyClick(form.SpinEdit2, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(form.SpinEdit2, QStringLiteral("7"));
    EXPECT_EQ(edit->font(), LaidOutFont(*form.SpinEdit2)) << "one digit fits as laid out";
}

// A laid-out font at or below the smallest readable size has no smaller size to fall back to: the
// text stays at the laid-out size, as one that would need less does, and a laid-out size just
// above it still falls to it.
TEST(WholeText, SmallLaidOutFontsFallNoLowerThanTheSmallestReadableSize) {
    const QString text = QStringLiteral("Number Upper Limit");
    struct SmallFont {
        int laidOut;
        int boxWidth; // 0: far too narrow for the text at any readable size
        int drawn;
    };
    QFont smallest = QApplication::font();
    smallest.setPixelSize(TextFit::MinPixels);
    const int fitsSmallest = qCeil(QFontMetricsF(smallest).horizontalAdvance(text)) + 4;
    for (const SmallFont& row :
         {SmallFont{1, 0, 1}, SmallFont{TextFit::MinPixels - 1, 0, 7},
          SmallFont{TextFit::MinPixels, 0, TextFit::MinPixels},
          SmallFont{TextFit::MinPixels + 1, 0, TextFit::MinPixels + 1},
          SmallFont{TextFit::MinPixels + 1, fitsSmallest, TextFit::MinPixels}}) {
        QLabel label(text);
        QFont font = label.font();
        font.setPixelSize(row.laidOut);
        label.setFont(font);
        label.resize(row.boxWidth > 0 ? row.boxWidth : 10, 40);
        KeepTextWhole(label);
        EXPECT_EQ(label.font().pixelSize(), row.drawn)
            << "laid out at " << row.laidOut << " px in a box " << label.width() << " wide";
    }
}

std::string CaseName(const testing::TestParamInfo<Case>& info) {
    const auto& [state, language, palette] = info.param;
    return std::string(state.name) + "_" + language +
           (palette == Palette::Dark ? "_dark" : "_light");
}

INSTANTIATE_TEST_SUITE_P(Window, WholeText,
                         testing::Combine(testing::ValuesIn(States), testing::ValuesIn(Languages),
                                          testing::Values(Palette::Light, Palette::Dark)),
                         CaseName);

} // namespace
