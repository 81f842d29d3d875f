#include "TComboBox.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMetaMethod>
#include <algorithm>

TComboBox::TComboBox(QWidget* parent) : QComboBox(parent) {
    setEditable(true);
    setInsertPolicy(NoInsert);
    setCompleter(nullptr);
    // On Enter and focus-out Qt makes the item matching the typed text current and reports it as
    // a pick; typed text is reported as typed, once, so that handler must not run.
    // Qt 6.4.2 (Debian 12): setLineEdit() connects editingFinished to private _q_editingFinished.
    disconnect(lineEdit(), QMetaMethod::fromSignal(&QLineEdit::editingFinished), this,
               QMetaMethod());

    connect(lineEdit(), &QLineEdit::textEdited, this, &TComboBox::Change);
    // A pick from the list or with Up/Down has set the text to the item by now.
    connect(this, &QComboBox::activated, this, [this] { emit Change(currentText()); });
}

void TComboBox::SetItems(const QStringList& items) {
    const QString text = currentText();
    clear();
    addItems(items);
    setCurrentIndex(-1);
    setEditText(text);
    setMaxVisibleItems(std::max(maxVisibleItems(), static_cast<int>(items.size())));
}

void TComboBox::SetText(const QString& text) {
    setEditText(text);
}

void TComboBox::keyPressEvent(QKeyEvent* event) {
    // Backspace in an empty box changes nothing, yet counts as an edit.
    if (event->key() == Qt::Key_Backspace && lineEdit()->text().isEmpty()) {
        emit Change(QString());
    }
    QComboBox::keyPressEvent(event);
}
