#pragma once

#include <QProxyStyle>

// The program's style: the platform's own look, with the tooltip and spin arrow timings the game
// relies on, spin steps of one whatever the modifier keys, spin arrows inside the field's
// frame at its right end, and check boxes that take a click anywhere in their area. The
// application sets it before any widget is made.
class TovixStyle : public QProxyStyle {
    Q_OBJECT
public:
    // Pointer rest before a tooltip shows.
    static constexpr int ToolTipWakeUpMs = 500;
    // How long a tooltip stays up; for as long, the next control's tooltip shows at once.
    static constexpr int ToolTipDurationMs = 2500;
    // A held spin arrow repeats after the threshold, then at the rate.
    static constexpr int SpinRepeatThresholdMs = 400;
    static constexpr int SpinRepeatRateMs = 100;
    // Spin arrows: the column's width, how much shorter than the field it is, and the frame
    // around the text and arrows.
    static constexpr int SpinArrowWidth = 15;
    static constexpr int SpinArrowHeightLoss = 5;
    static constexpr int SpinFrameWidth = 2;

    TovixStyle();

    using QProxyStyle::polish;
    // Every widget's tooltip hides after ToolTipDurationMs.
    void polish(QWidget* widget) override;
    int styleHint(StyleHint hint, const QStyleOption* option = nullptr,
                  const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                         SubControl subControl, const QWidget* widget = nullptr) const override;
    QRect subElementRect(SubElement element, const QStyleOption* option,
                         const QWidget* widget = nullptr) const override;
};
