/*
 * Plays the quiz window through simulated mouse and key events and checks the outcome with
 * GoogleTest. PlayAGame leads the way: it hands a click to ExpectCue, which runs it through the
 * game's `play` function and compares the number of boxes BoxCloser has seen before and after.
 * Answer is built from Type and Click, and Click waits for the cue to end, so scores and boxes are
 * read once the sound is over. A failed ASSERT returns from the helper it stands in, and the
 * caller still goes on.
 */
#include "WindowDriver.h"

#include <QEvent>
#include <QPointer>
#include <QTest>
#include <SDL.h>
#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <utility>

bool ShowActive(QWidget& window) {
    window.show();
    // This is a request to the window system, which may grant it later, hence the wait.
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

QPushButton* AddFocusTaker(QWidget& window) {
    auto* button = new QPushButton(QStringLiteral("Other"), &window); // the window owns it
    button->setGeometry(8, 8, 75, 25);
    return button;
}

void Click(QWidget* control) {
    ASSERT_TRUE(control->isEnabled()) << control->objectName().toStdString();
    QTest::mouseClick(control, Qt::LeftButton);
    // A player waits for the cue the click started to end: the window takes no click meanwhile.
    // A window deleted on close may go meanwhile.
    const QPointer<const TForm1> form = qobject_cast<const TForm1*>(control->window());
    // For a control in a window of another class the cast gives null, so there is no wait.
    // isNull() must be asked first, since the window may be deleted while qWaitFor handles events.
    ASSERT_TRUE(QTest::qWaitFor([&form] { return form.isNull() || !form->CueUnderWay(); }, 60'000))
        << "the cue never ended";
}

void Type(QWidget* field, const QString& text) {
    QTest::mouseClick(field, Qt::LeftButton);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    // Typing over the selection replaces it, but an empty text sends no key and would leave the
    // old text standing.
    if (text.isEmpty()) {
        QTest::keyClick(field, Qt::Key_Backspace);
    } else {
        QTest::keyClicks(field, text);
    }
}

void Answer(TForm1& form, int value) {
    Type(form.SpinEdit2, QString::number(value));
    Click(form.BtnGo);
}

QString Score(const TForm1& form) {
    return form.Label2->text();
}

void ExpectBoxFor(const BoxCloser& closer, const TForm1& form, const char* cue, qsizetype boxes,
                  const char* afterName) {
    ASSERT_EQ(closer.Seen().size(), boxes) << cue;
    const BoxSeen& box = closer.Seen().back();
    const QString text = box.text;
    EXPECT_EQ(box.title, QStringLiteral("Tovix"));
    EXPECT_EQ(box.icon, QMessageBox::Critical);
    const QString name = QString::fromLatin1(cue);
    const qsizetype named = text.indexOf(name);
    ASSERT_NE(named, -1) << text.toStdString();
    // Counts the characters after the name: "right.wav: gone." leaves 16 - 0 - 9 = 7 and passes,
    // while a bare "right.wav." leaves 1 and fails.
    EXPECT_GE(text.size() - named - name.size(), 6) << "a reason follows the name";
    if (afterName != nullptr) {
        EXPECT_TRUE(text.contains(name + QString::fromUtf8(afterName))) << text.toStdString();
    } else {
        EXPECT_FALSE(text.contains(QStringLiteral("Unknown error code"))) << text.toStdString();
    }
    // The last character may not sort above the full stop, so a letter, digit or colon at the end
    // fails.
    EXPECT_LE(text.back().unicode(), u'.') << text.toStdString();
    EXPECT_FALSE(form.MediaPlayer1.IsOpen());
    form.MediaPlayer1.FinishClosing();
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
}

namespace {

// Plays a cue: it reports nothing, or the error box naming its file.
void ExpectCue(TForm1& form, const BoxCloser& closer, const CueGame& game,
               const std::function<void()>& click, const char* cue, int order) {
    const qsizetype boxes = closer.Seen().size();
    game.play(cue, click);
    // With `failFrom` 1, cue 0 must add no box and cues 1 and 2 one each; 3 or more expects none
    // at all. `deviceFails` is looked at before `afterName` and wins over it.
    if (game.failFrom <= order && game.deviceFails != nullptr) {
        ASSERT_EQ(closer.Seen().size(), boxes + 1) << cue;
        const QString text = closer.Seen().back().text;
        EXPECT_TRUE(text.startsWith(QString::fromUtf8(game.deviceFails))) << text.toStdString();
        EXPECT_FALSE(text.contains(QString::fromLatin1(cue))) << text.toStdString();
        EXPECT_FALSE(form.MediaPlayer1.IsOpen());
    } else if (game.failFrom <= order) {
        ExpectBoxFor(closer, form, cue, boxes + 1, game.afterName);
    } else {
        EXPECT_EQ(closer.Seen().size(), boxes) << cue;
    }
}

} // namespace

void PlayAGame(TForm1& form, const BoxCloser& closer, const CueGame& game) {
    Click(form.BtnBegin);
    // The lambda works out the answer when it runs, so it belongs to the problem Begin has just
    // set.
    ExpectCue(
        form, closer, game, [&] { Answer(form, form.Quiz.CorrectAnswer() + 1); }, "wrong.wav", 0);
    EXPECT_EQ(Score(form), QStringLiteral("Try Harder"));
    game.afterTheFirstCue();

    ExpectCue(
        form, closer, game, [&] { Click(form.btnCheat); }, "cheat.wav", 1);
    EXPECT_EQ(Score(form), QStringLiteral("Cheater"));
    EXPECT_EQ(form.SpinEdit2->text(), QString::number(form.Quiz.CorrectAnswer()));
    Click(form.BtnGo);
    EXPECT_EQ(Score(form), QStringLiteral("CHEATER"));

    Click(form.BtnBegin);
    // The problem answered wrongly and then cheated on counts as asked but not as right, hence
    // 0/1; the right answer that follows makes it 1/2.
    EXPECT_EQ(Score(form), QStringLiteral("Score = 0/1"));
    ExpectCue(
        form, closer, game, [&] { Answer(form, form.Quiz.CorrectAnswer()); }, "right.wav", 2);
    EXPECT_EQ(Score(form), QStringLiteral("Well done"));

    Click(form.BtnBegin);
    EXPECT_EQ(Score(form), QStringLiteral("Score = 1/2"));
    EXPECT_TRUE(form.BtnGo->isEnabled());
    EXPECT_FALSE(form.BtnBegin->isEnabled());
}

std::vector<QWidget*> ControlsOf(const TForm1& form) {
    std::vector<QWidget*> controls;
    for (QObject* child : form.widget()->children()) {
        // children() holds direct children, so the parts inside a spin field are left out, and the
        // cast drops children that are not widgets.
        if (auto* control = qobject_cast<QWidget*>(child)) {
            controls.push_back(control);
        }
    }
    return controls;
}

QWidget* ControlNamed(const TForm1& form, std::string_view name) {
    auto* control = form.findChild<QWidget*>(
        QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    if (control == nullptr) {
        ADD_FAILURE() << "no control " << name;
    }
    return control;
}

SwitchWatch::SwitchWatch(QWidget* control, std::function<void()> onSwitch)
    : control_(control), onSwitch_(std::move(onSwitch)) {
    control_->installEventFilter(this);
}

// Uses the plain pointer, so the control must outlive its watch.
SwitchWatch::~SwitchWatch() {
    control_->removeEventFilter(this);
}

bool SwitchWatch::eventFilter(QObject*, QEvent* event) {
    // Qt sends this event after the state has changed, so the callback already sees the new
    // isEnabled(). Returning false lets the control handle the event itself.
    if (event->type() == QEvent::EnabledChange) {
        onSwitch_();
    }
    return false;
}
