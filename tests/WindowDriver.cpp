#include "WindowDriver.h"

#include <QEvent>
#include <QTest>
#include <gtest/gtest.h>

bool ShowActive(QWidget& window) {
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

void Click(QWidget* control) {
    ASSERT_TRUE(control->isEnabled()) << control->objectName().toStdString();
    QTest::mouseClick(control, Qt::LeftButton);
}

void Type(QWidget* field, const QString& text) {
    QTest::mouseClick(field, Qt::LeftButton);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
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

const std::vector<std::pair<const char*, ControlOf>> DeclaredControls{
    {"BtnBegin", [](const TForm1& f) -> QWidget* { return f.BtnBegin; }},
    {"BtnGo", [](const TForm1& f) -> QWidget* { return f.BtnGo; }},
    {"btnClose", [](const TForm1& f) -> QWidget* { return f.btnClose; }},
    {"Label1", [](const TForm1& f) -> QWidget* { return f.Label1; }},
    {"SpinEdit1", [](const TForm1& f) -> QWidget* { return f.SpinEdit1; }},
    {"SpinEdit2", [](const TForm1& f) -> QWidget* { return f.SpinEdit2; }},
    {"Label2", [](const TForm1& f) -> QWidget* { return f.Label2; }},
    {"Label3", [](const TForm1& f) -> QWidget* { return f.Label3; }},
    {"btnCheat", [](const TForm1& f) -> QWidget* { return f.btnCheat; }},
    {"Operator", [](const TForm1& f) -> QWidget* { return f.Operator; }},
    {"CheckBox1", [](const TForm1& f) -> QWidget* { return f.CheckBox1; }},
};

QWidget* ControlNamed(const TForm1& form, std::string_view name) {
    for (const auto& [declared, control] : DeclaredControls) {
        if (declared == name) {
            return control(form);
        }
    }
    ADD_FAILURE() << "no control " << name;
    return nullptr;
}

SwitchWatch::SwitchWatch(QWidget* control, std::function<void()> onSwitch)
    : control_(control), onSwitch_(std::move(onSwitch)) {
    control_->installEventFilter(this);
}

SwitchWatch::~SwitchWatch() {
    control_->removeEventFilter(this);
}

bool SwitchWatch::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::EnabledChange) {
        onSwitch_();
    }
    return false;
}
