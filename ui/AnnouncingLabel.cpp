#include "AnnouncingLabel.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <mutex>

namespace {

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

} // namespace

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

void SetAnnouncedText(QLabel& label, const QString& text) {
    label.setText(text);
    // A notification is read out when it shows; the label is already in view, so this tells the
    // screen reader that it shows anew, with its new text.
    QAccessibleEvent shown(&label, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}
