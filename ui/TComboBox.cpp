#include "TComboBox.h"

#include <QLineEdit>

TComboBox::TComboBox(QWidget* parent) : QComboBox(parent) {
    setEditable(true);
    connect(lineEdit(), &QLineEdit::textEdited, this, &TComboBox::Change);
}

void TComboBox::SetItems(const QStringList& items) {
    addItems(items);
    setCurrentIndex(-1);
}

void TComboBox::SetText(const QString& text) {
    setEditText(text);
}
