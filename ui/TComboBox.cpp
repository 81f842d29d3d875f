#include "TComboBox.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMetaMethod>
#include <QScopedValueRollback>
#include <algorithm>
#include <utility>

TComboBox::TComboBox(QWidget* parent) : QComboBox(parent) {
    setEditable(true);
    setInsertPolicy(NoInsert);
    setCompleter(nullptr);
    // On Enter and focus-out Qt makes the item matching the typed text current and reports it as
    // a pick; typed text is reported as typed, once, so that handler must not run.
    // Qt 6.4.2 (Debian 12): setLineEdit() connects editingFinished to private _q_editingFinished.
    disconnect(lineEdit(), QMetaMethod::fromSignal(&QLineEdit::editingFinished), this,
               QMetaMethod());

    // Qt tells of a keyboard edit just before it tells of the change of text.
    connect(lineEdit(), &QLineEdit::textEdited, this, [this](const QString& text) {
        edited_ = true;
        pending_ = false;
        emit Change(text);
    });
    connect(lineEdit(), &QLineEdit::textChanged, this, [this] {
        if (!quiet_ && !std::exchange(edited_, false)) {
            ReportOtherChange();
        }
    });
    // A pick from the list or with Up/Down has set the text to the item by now.
    connect(this, &QComboBox::activated, this, [this] {
        pending_ = false;
        emit Change(currentText());
    });
}

void TComboBox::ReportOtherChange() {
    if (std::exchange(pending_, true)) {
        return;
    }
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (std::exchange(pending_, false)) {
                emit Change(currentText());
            }
        },
        Qt::QueuedConnection);
}

void TComboBox::SetItems(const QStringList& items) {
    const QScopedValueRollback quiet(quiet_, true);
    const QString text = currentText();
    clear();
    addItems(items);
    setCurrentIndex(-1);
    setEditText(text);
    setMaxVisibleItems(std::max(maxVisibleItems(), static_cast<int>(items.size())));
}

void TComboBox::SetText(const QString& text) {
    const QScopedValueRollback quiet(quiet_, true);
    setEditText(text);
}

void TComboBox::keyPressEvent(QKeyEvent* event) {
    // Backspace in an empty box changes nothing, yet counts as an edit.
    if (event->key() == Qt::Key_Backspace && lineEdit()->text().isEmpty()) {
        emit Change(QString());
    }
    QComboBox::keyPressEvent(event);
}
