#include "Accessibility.h"

#include "Unit1.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QLabel>
#include <utility>

namespace {

// Names for the controls that show no caption of their own, translated like the window's texts.
constexpr char TextContext[] = "TForm1";
constexpr const char* LimitName = QT_TRANSLATE_NOOP("TForm1", "Number Upper Limit");
constexpr const char* AnswerName = QT_TRANSLATE_NOOP("TForm1", "Answer");
constexpr const char* OperatorName = QT_TRANSLATE_NOOP("TForm1", "Operator");

} // namespace

void MakeAccessible(TForm1& form) {
    const std::pair<QWidget*, const char*> unnamed[] = {
        {form.SpinEdit1, LimitName},
        {form.SpinEdit2, AnswerName},
        {form.Operator, OperatorName},
    };
    for (const auto& [control, name] : unnamed) {
        control->setAccessibleName(QCoreApplication::translate(TextContext, name));
    }
    // The caption beside the limit field is what labels it.
    form.Label3->setBuddy(form.SpinEdit1);
    for (QWidget* control : form.widget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        control->setAccessibleDescription(control->toolTip());
    }
}

void SetAnnouncedText(QLabel& label, const QString& text) {
    if (label.text() != text) {
        label.setText(text); // a label reports the change of its name (its text) itself
        return;
    }
    // The same text again, such as a second wrong answer: the label stays silent, so that the
    // screen reader would not repeat the verdict unless told.
    QAccessibleEvent repeated(&label, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&repeated);
}
