/*
 * Answers a few of Qt's questions about timing and geometry with the constants of TovixStyle and
 * passes the others to a base style. Qt calls these overrides itself: polish as a widget is
 * prepared for showing, the rest whenever a control is laid out, drawn or clicked. No state is
 * kept between calls.
 */
#include "TovixStyle.h"

#include <QApplication>
#include <QStyleOptionComplex>
#include <QWidget>

// Naming the style makes the proxy create its own base instance, so it does not depend on the
// application's present style object, which Qt deletes when another is set. The application must
// already exist.
TovixStyle::TovixStyle() : QProxyStyle(QApplication::style()->name()) {}

void TovixStyle::polish(QWidget* widget) {
    QProxyStyle::polish(widget);
    // At the default of -1 Qt would work out the duration from the text's length.
    widget->setToolTipDuration(ToolTipDurationMs);
}

int TovixStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                          QStyleHintReturn* returnData) const {
    switch (hint) {
    case SH_ToolTip_WakeUpDelay:
        return ToolTipWakeUpMs;
    case SH_ToolTip_FallAsleepDelay:
        return ToolTipDurationMs;
    case SH_SpinBox_ClickAutoRepeatThreshold:
        return SpinRepeatThresholdMs;
    case SH_SpinBox_ClickAutoRepeatRate:
        return SpinRepeatRateMs;
    // By default Qt multiplies a step by ten while Ctrl is held.
    case SH_SpinBox_StepModifier:
        return Qt::NoModifier;
    default:
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
}

QRect TovixStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                                 SubControl subControl, const QWidget* widget) const {
    if (control != CC_SpinBox) {
        return QProxyStyle::subControlRect(control, option, subControl, widget);
    }
    const QRect field = option->rect;
    // QRect::right() is left + width - 1, hence the + 1: a field 49 wide at 0 gives 49 - 2 - 15 =
    // 32.
    const int arrowsLeft = field.right() + 1 - SpinFrameWidth - SpinArrowWidth;
    const int arrowsTop = field.top() + SpinFrameWidth;
    const int arrowsHeight = field.height() - SpinArrowHeightLoss;
    const int upHeight = arrowsHeight / 2;
    switch (subControl) {
    case SC_SpinBoxUp:
        return {arrowsLeft, arrowsTop, SpinArrowWidth, upHeight};
    case SC_SpinBoxDown:
        // Takes the odd pixel, so that the arrows leave no gap: a height of 28 gives 23, split 11
        // and 12.
        return {arrowsLeft, arrowsTop + upHeight, SpinArrowWidth, arrowsHeight - upHeight};
    case SC_SpinBoxEditField:
        return {field.left() + SpinFrameWidth, field.top() + SpinFrameWidth,
                arrowsLeft - field.left() - SpinFrameWidth, field.height() - 2 * SpinFrameWidth};
    default:
        return field;
    }
}

QRect TovixStyle::subElementRect(SubElement element, const QStyleOption* option,
                                 const QWidget* widget) const {
    // A check box answers a click anywhere in its area, not only on its box and text.
    if (element == SE_CheckBoxClickRect) {
        return option->rect;
    }
    return QProxyStyle::subElementRect(element, option, widget);
}
