#pragma once

#include <QFont>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>
#include <optional>
#include <utility>

class QWidget;

// Keeps a control's text whole in the box where the control draws it. A text that does not fit
// at the laid-out font is drawn at the largest whole-pixel size of the same face that fits, in
// the same box and place: never elided, wrapped or scrolled out of sight. A text that fits is
// drawn at the laid-out font, exactly as laid out.
//
// Labels, push buttons and check boxes are refitted by FitText after their text is written;
// spin fields and combo boxes refit whenever their text changes, written, stepped or typed.
class TextFit : public QObject {
    Q_OBJECT
public:
    // Below this size a text is no longer read; one that would need less, which only typing or
    // pasting can give, stays at the laid-out size and scrolls as a line edit does.
    static constexpr int MinPixels = 8;

    // Takes the control's present font as its laid-out one and fits its text. Made a child of
    // the control, so it lives as long as the control.
    explicit TextFit(QWidget* control);

    const QFont& LaidOutFont() const { return laidOut_; }
    void Fit();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* control_;
    // The widget that draws the text: the control itself, or the line edit of a spin field or a
    // combo box.
    QPointer<QWidget> drawer_;
    QFont laidOut_;
    // The text and box last fitted: a resize that leaves both as they were, as showing the window
    // does, has nothing to refit.
    std::optional<std::pair<QString, QRect>> fitted_;
};

// Refits the text of a control that KeepTextWhole was given; does nothing for any other.
void FitText(QWidget& control);
// From now on `control` keeps its text whole, starting with the text it has now.
void KeepTextWhole(QWidget& control);
// The font `control` was laid out with, whatever size its text is drawn at now.
QFont LaidOutFont(const QWidget& control);
