#include "TextFit.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>

namespace {

// Columns kept free of the text at each side of its box, so that a text never touches the edge
// it would be cut at.
constexpr int Spare = 1;
// A line edit keeps this much room on either side of its text, inside its text margins.
constexpr int LineEditMargin = 2;
// A line edit keeps room for its caret after the text.
constexpr int CaretWidth = 1;

// Where a control draws its text: the text, the box it must stay in, and how it is aligned there,
// in the coordinates of the widget that draws it.
struct TextPlace {
    QString text;
    QRect box;
    Qt::Alignment alignment;
    bool lineEdit = false;
};

QStyleOptionButton ButtonOption(const QAbstractButton& button) {
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    if (const auto* push = qobject_cast<const QPushButton*>(&button);
        push && (push->autoDefault() || push->isDefault())) {
        option.features |= QStyleOptionButton::AutoDefaultButton;
    }
    return option;
}

TextPlace PlaceOf(const QWidget& control, const QWidget& drawer) {
    if (const auto* label = qobject_cast<const QLabel*>(&control)) {
        return {label->text(), label->contentsRect(), label->alignment()};
    }
    if (const auto* button = qobject_cast<const QPushButton*>(&control)) {
        const QStyleOptionButton option = ButtonOption(*button);
        return {button->text(),
                button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button),
                Qt::AlignHCenter};
    }
    if (const auto* box = qobject_cast<const QCheckBox*>(&control)) {
        const QStyleOptionButton option = ButtonOption(*box);
        return {box->text(),
                box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box),
                Qt::AlignLeft};
    }
    if (const auto* edit = qobject_cast<const QLineEdit*>(&drawer)) {
        const QRect box = edit->rect()
                              .marginsRemoved(edit->textMargins())
                              .adjusted(LineEditMargin, 0, -LineEditMargin, 0);
        return {edit->text(), box, Qt::AlignLeft, true};
    }
    return {};
}

// The widget that draws a control's text: a spin field or a combo box draws it in a line edit.
QWidget* DrawerOf(QWidget* control) {
    if (qobject_cast<QAbstractSpinBox*>(control)) {
        return control->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly);
    }
    if (auto* box = qobject_cast<QComboBox*>(control)) {
        return box->lineEdit();
    }
    return control;
}

QFont Sized(const QFont& face, int pixels) {
    QFont sized(face);
    sized.setPixelSize(pixels);
    return sized;
}

bool Fits(const QFont& font, const TextPlace& place) {
    const QFontMetricsF metrics(font);
    const qreal advance = metrics.horizontalAdvance(place.text);
    const QRectF ink = metrics.tightBoundingRect(place.text);
    const qreal left = place.box.left();
    const qreal width = place.box.width();
    qreal origin = left;
    if (place.lineEdit) {
        // A line edit scrolls its text once the text and its caret need more room than it has.
        if (qRound(advance) + CaretWidth > width) {
            return false;
        }
    } else if (place.alignment & Qt::AlignRight) {
        origin += width - advance;
    } else if (place.alignment & Qt::AlignHCenter) {
        origin += (width - advance) / 2;
    }
    // A text starts at the edge it is aligned to, whatever its size (a line edit's at its margin
    // while it does not scroll): only the other edges can cut it.
    const bool fromLeft = place.alignment & Qt::AlignLeft;
    const bool fromRight = place.alignment & Qt::AlignRight;
    return advance <= width && (fromLeft || origin + ink.left() >= left + Spare) &&
           (fromRight || origin + ink.right() <= left + width - Spare);
}

// The largest whole-pixel size up to the laid-out one at which the text fits; the laid-out size
// when even the smallest readable size does not.
int FittingPixels(const QFont& laidOut, const TextPlace& place) {
    const int laidOutPixels = laidOut.pixelSize();
    // At or below the smallest readable size there is no smaller size to try.
    if (place.text.isEmpty() || laidOutPixels <= TextFit::MinPixels || Fits(laidOut, place)) {
        return laidOutPixels;
    }
    // A text's width grows about in proportion to its size: start from that guess and go up or
    // down by single pixels.
    const qreal advance = QFontMetricsF(laidOut).horizontalAdvance(place.text);
    int pixels =
        std::clamp(static_cast<int>(laidOutPixels * place.box.width() / std::max(advance, 1.0)),
                   TextFit::MinPixels, laidOutPixels - 1);
    if (Fits(Sized(laidOut, pixels), place)) {
        while (pixels + 1 < laidOutPixels && Fits(Sized(laidOut, pixels + 1), place)) {
            ++pixels;
        }
        return pixels;
    }
    for (--pixels; pixels >= TextFit::MinPixels; --pixels) {
        if (Fits(Sized(laidOut, pixels), place)) {
            return pixels;
        }
    }
    return laidOutPixels;
}

} // namespace

TextFit::TextFit(QWidget* control)
    : QObject(control), control_(control), drawer_(DrawerOf(control)), laidOut_(control->font()) {
    if (laidOut_.pixelSize() <= 0) {
        laidOut_.setPixelSize(QFontInfo(laidOut_).pixelSize());
    }
    if (!drawer_) {
        return;
    }
    // The box a control draws its text in is known only once the control has its size; a spin
    // field or a combo box places its line edit when it is first shown.
    drawer_->installEventFilter(this);
    if (auto* edit = qobject_cast<QLineEdit*>(drawer_.data())) {
        connect(edit, &QLineEdit::textChanged, this, &TextFit::Fit);
    }
    Fit();
}

void TextFit::Fit() {
    if (!drawer_) {
        return;
    }
    const TextPlace place = PlaceOf(*control_, *drawer_);
    if (fitted_ && fitted_->first == place.text && fitted_->second == place.box) {
        return;
    }
    fitted_.emplace(place.text, place.box);
    const QFont fitted = Sized(laidOut_, FittingPixels(laidOut_, place));
    if (drawer_->font() != fitted) {
        drawer_->setFont(fitted);
    }
}

bool TextFit::eventFilter(QObject* watched, QEvent* event) {
    if (watched == drawer_ && event->type() == QEvent::Resize) {
        Fit();
    }
    return QObject::eventFilter(watched, event);
}

namespace {

TextFit* FitOf(const QWidget& control) {
    return control.findChild<TextFit*>(QString(), Qt::FindDirectChildrenOnly);
}

} // namespace

void FitText(QWidget& control) {
    if (TextFit* fit = FitOf(control)) {
        fit->Fit();
    }
}

void KeepTextWhole(QWidget& control) {
    if (!FitOf(control)) {
        new TextFit(&control);
    }
}

QFont LaidOutFont(const QWidget& control) {
    const TextFit* fit = FitOf(control);
    return fit ? fit->LaidOutFont() : control.font();
}
