#include "Accessibility.h"

#include "Unit1.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QLabel>
#include <mutex>
#include <utility>

namespace {

// Names for the controls that show no caption of their own, translated like the window's texts.
constexpr char TextContext[] = "TForm1";
constexpr const char* LimitName = QT_TRANSLATE_NOOP("TForm1", "Number Upper Limit");
constexpr const char* AnswerName = QT_TRANSLATE_NOOP("TForm1", "Answer");
constexpr const char* OperatorName = QT_TRANSLATE_NOOP("TForm1", "Operator");

// Marks a label whose text is read out when it is set.
constexpr char AnnouncesProperty[] = "announcesItsText";

// A label that announces its text: a notification to AT-SPI, which a screen reader (Orca) reads
// out whenever it shows, wherever the focus is; a plain label's change of name is read out only
// while it has the focus, which a label never has. Its name is its text.
class AnnouncingLabel : public QAccessibleWidget {
public:
    explicit AnnouncingLabel(QLabel* label) : QAccessibleWidget(label, QAccessible::Notification) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            return static_cast<const QLabel*>(widget())->text();
        }
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface* AnnouncingLabels(const QString&, QObject* object) {
    auto* label = qobject_cast<QLabel*>(object);
    if (label != nullptr && label->property(AnnouncesProperty).toBool()) {
        return new AnnouncingLabel(label);
    }
    return nullptr;
}

void MakeAnnouncing(QLabel& label) {
    static std::once_flag installed;
    std::call_once(installed, [] { QAccessible::installFactory(AnnouncingLabels); });
    label.setProperty(AnnouncesProperty, true);
    // Setting the label's first text may already have made Qt's plain label interface, if a
    // screen reader was listening; drop it, so that the next question finds the notification.
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(&label);
        made != nullptr && made->role() != QAccessible::Notification) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    }
}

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

void SetAnnouncedText(QLabel& label, const QString& text) {
    label.setText(text);
    // A notification is read out when it shows; the label is already in view, so this tells the
    // screen reader that it shows anew, with its new text.
    QAccessibleEvent shown(&label, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}
