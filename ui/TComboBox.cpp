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
    disconnect(lineEdit(), QMetaMethod::fromSignal(&QLineEdit::editingFinished), this,
               QMetaMethod());
    lineEdit()->installEventFilter(this);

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

bool TComboBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lineEdit() && event->type() == QEvent::KeyPress) {
        ReportBackspaceOnEmpty(*static_cast<QKeyEvent*>(event));
    }
    return QComboBox::eventFilter(watched, event);
}

void TComboBox::keyPressEvent(QKeyEvent* event) {
    // Keys sent to the box itself rather than to its line edit pass the filter by.
    ReportBackspaceOnEmpty(*event);
    QComboBox::keyPressEvent(event);
}

void TComboBox::ReportBackspaceOnEmpty(const QKeyEvent& event) {
    if (event.key() == Qt::Key_Backspace && lineEdit()->text().isEmpty()) {
        emit Change(QString());
    }
}
