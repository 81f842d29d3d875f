#include "TSpinEdit.h"

#include <QLineEdit>
#include <algorithm>

TSpinEdit::TSpinEdit(QWidget* parent) : QAbstractSpinBox(parent) {}

void TSpinEdit::SetBounds(int32_t minValue, int32_t maxValue) {
    minValue_ = minValue;
    maxValue_ = maxValue;
}

int32_t TSpinEdit::Value() const {
    bool ok = false;
    const int value = lineEdit()->text().toInt(&ok);
    return ok ? value : minValue_;
}

void TSpinEdit::SetValue(int32_t value) {
    if (minValue_ != maxValue_) {
        value = std::clamp(value, minValue_, maxValue_);
    }
    lineEdit()->setText(QString::number(value));
}
