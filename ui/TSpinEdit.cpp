#include "TSpinEdit.h"

#include <QAccessible>
#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <cstddef>
#include <optional>
#include <string_view>

namespace {

std::u16string_view View(const QString& text) {
    return {QStringView(text).utf16(), static_cast<std::size_t>(text.size())};
}

// A key with Ctrl is a shortcut (copy, cut, paste, undo...), never typed text.
bool IsShortcut(const QKeyEvent& event) {
    const Qt::KeyboardModifiers mods = event.modifiers() & ~Qt::KeypadModifier;
    return mods == Qt::ControlModifier || mods == (Qt::ControlModifier | Qt::ShiftModifier);
}

} // namespace

TSpinEdit::TSpinEdit(QWidget* parent) : QAbstractSpinBox(parent) {
    // The wheel does not step (arrows and keys do), nor does it give the focus.
    setFocusPolicy(Qt::StrongFocus);
}

void TSpinEdit::SetBounds(int32_t minValue, int32_t maxValue) {
    field_ = SpinField(minValue, maxValue);
}

int32_t TSpinEdit::Value() const {
    return field_.Read(View(text()));
}

void TSpinEdit::SetValue(int32_t value) {
    // A value too wide for the field shows from its first character, as a platform edit box
    // shows it: set with the caret at its end, it would show its last digits, a wrong number.
    lineEdit()->setText(QString::fromStdU16String(field_.TextOf(value)));
    lineEdit()->setCursorPosition(0);
    // Typed text reaches a screen reader as typed; a value written here (a step, the cheat's
    // answer, a bound) is news to it.
    QAccessibleValueChangeEvent changed(this, Value());
    QAccessible::updateAccessibility(&changed);
}

void TSpinEdit::stepBy(int steps) {
    SetValue(field_.Stepped(View(text()), steps));
    selectAll();
}

QSize TSpinEdit::sizeHint() const {
    return {QAbstractSpinBox::sizeHint().width(), height()};
}

QSize TSpinEdit::minimumSizeHint() const {
    return {QAbstractSpinBox::minimumSizeHint().width(), height()};
}

bool TSpinEdit::event(QEvent* event) {
    // The keyboards of other scripts type through an input method, which hands over its text in
    // one event rather than as keys.
    if (event->type() == QEvent::InputMethod &&
        !MayTypeText(static_cast<QInputMethodEvent*>(event)->commitString())) {
        Refuse(event);
        // Whatever the method showed while composing goes with the refused text.
        QInputMethodEvent nothing;
        return QAbstractSpinBox::event(&nothing);
    }
    const bool handled = QAbstractSpinBox::event(event);
    if (event->type() == QEvent::Polish) {
        // Qt reads some of the field's style hints, the step modifier among them, only when the
        // style changes; read them all once the field has its style.
        // Qt 6.4.2 (Debian 12): only changeEvent(StyleChange) reads SH_SpinBox_StepModifier.
        QEvent styleChange(QEvent::StyleChange);
        changeEvent(&styleChange);
    }
    return handled;
}

bool TSpinEdit::MayType(const QKeyEvent& event) const {
    if (event.key() == Qt::Key_Enter || event.key() == Qt::Key_Return) {
        return false;
    }
    return event.text().isEmpty() || IsShortcut(event) || MayTypeText(event.text());
}

bool TSpinEdit::MayTypeText(const QString& typed) const {
    return MayTypeInSpinField(View(typed), View(locale().decimalPoint()));
}

void TSpinEdit::Refuse(QEvent* event) {
    ++refusedKeys_;
    QApplication::beep();
    event->accept();
}

void TSpinEdit::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown) {
        event->accept(); // no steps of ten
        return;
    }
    // Enter is refused too, so it never reaches a default button.
    if (!MayType(*event)) {
        Refuse(event);
        return;
    }
    QAbstractSpinBox::keyPressEvent(event);
}

void TSpinEdit::focusOutEvent(QFocusEvent* event) {
    if (const std::optional<int32_t> pulled = field_.PulledIn(View(text()))) {
        SetValue(*pulled);
    }
    QAbstractSpinBox::focusOutEvent(event);
}

void TSpinEdit::wheelEvent(QWheelEvent* event) {
    event->ignore();
}

QAbstractSpinBox::StepEnabled TSpinEdit::stepEnabled() const {
    return StepUpEnabled | StepDownEnabled;
}
