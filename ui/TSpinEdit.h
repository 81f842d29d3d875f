#pragma once

#include <QAbstractSpinBox>
#include <cstdint>

// A one-line integer field with up/down arrows. Equal bounds mean no bounds.
class TSpinEdit : public QAbstractSpinBox {
    Q_OBJECT
public:
    explicit TSpinEdit(QWidget* parent = nullptr);

    int32_t MinValue() const { return minValue_; }
    int32_t MaxValue() const { return maxValue_; }
    void SetBounds(int32_t minValue, int32_t maxValue);

    // The text read as a number; MinValue when the text is not one.
    int32_t Value() const;
    // Writes the decimal text, first held to the bounds when they differ.
    void SetValue(int32_t value);

private:
    int32_t minValue_ = 0;
    int32_t maxValue_ = 0;
};
