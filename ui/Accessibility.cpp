#include "Accessibility.h"

#include "AnnouncingLabel.h"
#include "Unit1.h"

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
    MakeAnnouncing(*form.Label1);
    MakeAnnouncing(*form.Label2);
}
