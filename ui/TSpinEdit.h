#pragma once

#include "SpinField.h"

#include <QAbstractSpinBox>
#include <cstdint>

// A one-line integer field with up/down arrows, on the value rules of SpinField. Typing, by keys
// or through an input method, is held to what MayTypeInSpinField takes (the digits of other
// scripts, which the field would read as no number, are refused as letters are); pasted text
// stands as pasted and reads as MinValue when it is not a number. Enter is taken by the field and
// goes no further.
class TSpinEdit : public QAbstractSpinBox {
    Q_OBJECT
    // Qt's accessible value interface of a spin box reads these properties: a screen reader asks
    // it for the value and the range the field takes.
    Q_PROPERTY(int value READ Value WRITE SetValue)
    Q_PROPERTY(int minimum READ Lowest)
    Q_PROPERTY(int maximum READ Highest)
    Q_PROPERTY(int stepSize READ StepSize)
public:
    explicit TSpinEdit(QWidget* parent = nullptr);

    int32_t MinValue() const { return field_.MinValue(); }
    int32_t MaxValue() const { return field_.MaxValue(); }
    void SetBounds(int32_t minValue, int32_t maxValue);

    // The text read as a number; MinValue when the text is not one.
    int32_t Value() const;
    // Writes the decimal text, first held to the bounds when they differ, shown from its start,
    // and tells a screen reader of the new value.
    void SetValue(int32_t value);
    // The range of values the field takes: its bounds, or every 32-bit integer when they are
    // equal.
    int32_t Lowest() const { return field_.Lowest(); }
    int32_t Highest() const { return field_.Highest(); }
    // The Increment of an arrow or an Up or Down key.
    static constexpr int32_t StepSize() { return SpinField::Increment; }

    // How many keys, and texts from an input method, the field has refused with the beep since it
    // was made.
    int RefusedKeys() const { return refusedKeys_; }

    // Steps from the value read, held to the bounds when they differ, and selects the text.
    void stepBy(int steps) override;

    // The field's height is the one it is laid out with, never one its font asks for.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    // Both arrows always work: a step past a bound is held to it.
    StepEnabled stepEnabled() const override;

private:
    // Whether a key may reach the text: one that types what MayTypeText allows, other than Enter,
    // or that types nothing.
    bool MayType(const QKeyEvent& event) const;
    bool MayTypeText(const QString& typed) const;
    void Refuse(QEvent* event);

    SpinField field_{0, 0};
    int refusedKeys_ = 0;
};
