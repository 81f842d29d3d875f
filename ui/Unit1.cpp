#include "Unit1.h"

#include "Accessibility.h"
#include "AnnouncingLabel.h"
#include "CueWait.h"
#include "Faces.h"
#include "FocusKeeper.h"
#include "Guard.h"
#include "KeepOnScreen.h"
#include "SoundFolders.h"
#include "TApplication.h"
#include "TextFit.h"
#include "ToolTipFilter.h"
#include "Translations.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QMetaObject>
#include <QPalette>
#include <algorithm>
#include <utility>
#include <variant>
#include <vector>

namespace {

// The window as it opens: its caption, where its frame starts on the screen, and the client
// area that shows every control without scrolling.
constexpr char Caption[] = "Tovix";
constexpr QPoint Position{271, 248};
constexpr QSize ControlsExtent{721, 293};

// The window font, and the one face of the large and small texts, by pixel height.
constexpr char WindowFontFamily[] = "MS Sans Serif";
constexpr int WindowFontPixels = 11;
constexpr char TextFamily[] = "Times New Roman";
constexpr int LargeTextPixels = 80;
constexpr int SmallTextPixels = 16;

// The translations know the layout's texts and hints by the window's class.
constexpr char TextContext[] = "TForm1";

enum class Font { Window, Large, Small };
constexpr int NoTabStop = -1;

// What every control of the window is given. The text is the caption a label, button or box
// starts with; the number fields, which show a value instead, have none.
struct ControlSettings {
    QWidget* control;
    const char* name; // the member that holds it, so that tests and tools find it by name
    QRect place;
    Font font;
    int tabStop;
    const char* text;
    const char* hint;
};

QFont TextFont(Font font) {
    QFont face(InstalledFace(QString::fromLatin1(TextFamily)));
    face.setPixelSize(font == Font::Large ? LargeTextPixels : SmallTextPixels);
    return face;
}

// Labels, buttons and the operator box each take their caption through a setter of their own.
void SetCaption(QWidget* control, const QString& text) {
    if (auto* label = qobject_cast<QLabel*>(control)) {
        label->setText(text);
    } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        button->setText(text);
    } else if (auto* box = qobject_cast<TComboBox*>(control)) {
        box->SetText(text);
    }
}

void Apply(const ControlSettings& settings) {
    QWidget* control = settings.control;
    control->setObjectName(QLatin1String(settings.name));
    if (settings.text) {
        SetCaption(control, QCoreApplication::translate(TextContext, settings.text));
    }
    control->setGeometry(settings.place);
    if (settings.font != Font::Window) {
        control->setFont(TextFont(settings.font));
    }
    control->setToolTip(QCoreApplication::translate(TextContext, settings.hint));
    KeepTextWhole(*control);
}

// Chains the controls that have a tab stop in the order of their stops.
void SetTabOrder(const std::vector<ControlSettings>& table) {
    std::vector<const ControlSettings*> stops;
    for (const ControlSettings& settings : table) {
        if (settings.tabStop != NoTabStop) {
            stops.push_back(&settings);
        }
    }
    std::ranges::sort(stops, {}, &ControlSettings::tabStop);
    for (size_t i = 1; i < stops.size(); ++i) {
        QWidget::setTabOrder(stops[i - 1]->control, stops[i]->control);
    }
}

// The problem and score labels stand on the ground of a text field, white by default, in the
// text colour made for that ground, so that they stay readable under a dark desktop theme too.
void SetTextFieldGround(QLabel* label) {
    label->setBackgroundRole(QPalette::Base);
    label->setForegroundRole(QPalette::Text);
    label->setAutoFillBackground(true);
}

// A label's new text, told to a screen reader and drawn whole in the label.
void ShowText(QLabel& label, const QString& text) {
    SetAnnouncedText(label, text);
    FitText(label);
}

// The area that holds the controls, set into the window with the window font before any control
// is made in it: each control is then made with its font, rather than made and then told of a new
// font, and so laid out once.
QWidget* NewContent(QScrollArea& window) {
    QFont windowFont(InstalledFace(QString::fromLatin1(WindowFontFamily)));
    windowFont.setPixelSize(WindowFontPixels);
    window.setFont(windowFont);
    auto* content = new QWidget;
    window.setWidget(content); // the window owns it
    return content;
}

void SwitchControls(TForm1& form, const ControlSwitches& switches) {
    const std::pair<QWidget*, Power> controls[] = {
        {form.BtnBegin, switches.begin},  {form.BtnGo, switches.go},
        {form.btnCheat, switches.cheat},  {form.Operator, switches.operatorBox},
        {form.SpinEdit1, switches.limit},
    };
    for (const auto& [control, power] : controls) {
        if (power != Power::Keep) {
            control->setEnabled(power == Power::On);
        }
    }
}

// Calls the one of `handlers` that takes the step's kind.
template <typename... Handlers> struct StepHandlers : Handlers... {
    using Handlers::operator()...;
};

} // namespace

TForm1::TForm1(QWidget* parent) : TForm1(DefaultSoundFolders(), parent) {}

TForm1::TForm1(std::vector<std::filesystem::path> soundFolders, QWidget* parent)
    : QScrollArea(parent), content_(NewContent(*this)), BtnBegin(new QPushButton(content_)),
      BtnGo(new QPushButton(content_)), btnClose(new QPushButton(content_)),
      Label1(new QLabel(content_)), SpinEdit1(new TSpinEdit(content_)),
      SpinEdit2(new TSpinEdit(content_)), Label2(new QLabel(content_)),
      Label3(new QLabel(content_)), btnCheat(new QPushButton(content_)),
      Operator(new TComboBox(content_)), MediaPlayer1(std::move(soundFolders)),
      CheckBox1(new QCheckBox(content_)) {
    Quiz.SetTextHook(TranslatedQuizText);
    BuildLayout();
    MakeAccessible(*this);
    // Beyond what Qt gives each control: no tooltips from switched-off controls, a tooltip gone
    // as soon as the pointer leaves its control, and the focus held by the window when its
    // control is switched off.
    new ToolTipFilter(this);
    new FocusKeeper(this);
    new CueWait(this, btnClose, [this] { return CueUnderWay(); });
    ConnectHandlers();
    RunGuarded([this] { FormCreate(); });
}

void TForm1::BuildLayout() {
    setWindowTitle(QString::fromLatin1(Caption));
    // The task bar names the program by the application title, never by the caption, which
    // changes at the score milestones.
    setWindowIconText(QApplication::applicationName());
    // No frame, so that the scroll bars come exactly when the client area is smaller than the
    // controls' extent; the window itself never holds the keyboard focus for a control.
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    viewport()->setBackgroundRole(QPalette::Button);
    content_->setBackgroundRole(QPalette::Button);
    content_->setAutoFillBackground(true);
    content_->setFixedSize(ControlsExtent);
    move(Position);
    resize(ControlsExtent);
    new KeepOnScreen(this);

    // What only some kinds of control have; the table below holds what every control has.
    Label1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label2->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    Label3->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    SetTextFieldGround(Label1);
    SetTextFieldGround(Label2);
    // Outside a dialog a push button ignores Enter and is never drawn as the default one unless
    // it is auto-default.
    for (QPushButton* button : {BtnBegin, BtnGo, btnClose, btnCheat}) {
        button->setAutoDefault(true);
    }
    SpinEdit1->SetBounds(0, 200);
    SpinEdit1->SetValue(20);
    SpinEdit2->SetBounds(0, 0);
    SpinEdit2->SetValue(0);
    Operator->SetItems(
        {QStringLiteral("+"), QStringLiteral("-"), QStringLiteral("x"), QStringLiteral("\u00F7")});

    // Each row's caption carries a note for the translators with the room its control gives it;
    // the hints show in tooltips, which have room for any length.
    // clang-format off
    const std::vector<ControlSettings> table{
        // control  name          {left, top, w, h}      font          tab stop
        {Label1,    "Label1",     {8, 32, 417, 105},     Font::Large,  NoTabStop,
         /*: The problem label at start: one line 417 pixels wide in 80-pixel letters, about as
             long as the English. Right-aligned next to the answer field: keep the space at the
             end. */
         QT_TR_NOOP("Hello there "),
         QT_TR_NOOP("The big problem")},
        {Label2,    "Label2",     {8, 144, 505, 105},    Font::Large,  NoTabStop,
         /*: The score label at start: one line 505 pixels wide in 80-pixel letters, about ten
             letters. */
         QT_TR_NOOP("Have Fun"),
         QT_TR_NOOP("The scoreboard")},
        {Label3,    "Label3",     {248, 264, 127, 25},   Font::Small,  NoTabStop,
         /*: The caption left of the limit field: one line 127 pixels wide in 16-pixel letters,
             about as long as the English. */
         QT_TR_NOOP("Number Upper Limit"),
         ""},
        {BtnBegin,  "BtnBegin",   {520, 144, 201, 105},  Font::Large,  0,
         //: A button 201 pixels wide in 80-pixel letters: five letters fit.
         QT_TR_NOOP("Begin"),
         QT_TR_NOOP("Set a Problem")},
        {BtnGo,     "BtnGo",      {600, 32, 121, 105},   Font::Large,  1,
         //: A button 121 pixels wide in 80-pixel letters: two capitals fit.
         QT_TR_NOOP("GO"),
         QT_TR_NOOP("Test Answer")},
        {btnClose,  "btnClose",   {8, 264, 75, 25},      Font::Window, 2,
         //: A button 75 pixels wide in the 11-pixel window font: about ten letters.
         QT_TR_NOOP("Exit"),
         QT_TR_NOOP("Exit this fun and educational program :(")},
        {SpinEdit1, "SpinEdit1",  {376, 264, 49, 29},    Font::Small,  3,
         nullptr,
         QT_TR_NOOP("Set the upper limit of operands.")},
        {SpinEdit2, "SpinEdit2",  {424, 32, 169, 105},   Font::Large,  4,
         nullptr,
         QT_TR_NOOP("Answers go here")},
        {btnCheat,  "btnCheat",   {88, 264, 75, 25},     Font::Window, 5,
         /*: A button 75 pixels wide in the 11-pixel window font: about ten letters. Not the
             desktop's word for Paste, which the answer field's menu shows. */
         QT_TR_NOOP("Cheat"),
         QT_TR_NOOP("Show me the answer as it is far too hard for me.")},
        {Operator,  "Operator",   {168, 264, 81, 27},    Font::Small,  6,
         /*: The operator box's text until an operator is picked: 81 pixels wide with its arrow, in
             16-pixel letters; about as long as the English. */
         QT_TR_NOOP("Operator"),
         QT_TR_NOOP("Set the Operator + - x \u00F7")},
        {CheckBox1, "CheckBox1",  {432, 264, 105, 25},   Font::Small,  8,
         //: Right of its check box: 85 pixels in 16-pixel letters, about eight letters.
         QT_TR_NOOP("Sound"),
         ""},
    };
    // clang-format on
    for (const ControlSettings& settings : table) {
        Apply(settings);
    }
    SetTabOrder(table);
}

bool TForm1::focusNextPrevChild(bool next) {
    return FocusKeeper::HoldForSwitchedOff(*this) || QScrollArea::focusNextPrevChild(next);
}

void TForm1::ConnectHandlers() {
    ConnectGuarded(Operator, &TComboBox::Change, this, &TForm1::OperatorChange);
    ConnectGuarded(BtnBegin, &QPushButton::clicked, this, &TForm1::BtnBeginClick);
    ConnectGuarded(BtnGo, &QPushButton::clicked, this, &TForm1::BtnGoClick);
    ConnectGuarded(btnCheat, &QPushButton::clicked, this, &TForm1::btnCheatClick);
    ConnectGuarded(btnClose, &QPushButton::clicked, this, &TForm1::btnCloseClick);
    ConnectGuarded(CheckBox1, &QCheckBox::toggled, this, &TForm1::CheckBox1Click);
}

void TForm1::closeEvent(QCloseEvent* event) {
    // Exit, or the desktop's close box: the cue under way stops at once, and the game ends. The
    // close that its last step asks for is this one.
    MediaPlayer1.Stop();
    ApplySteps(flow_.btnCloseClick());
    QScrollArea::closeEvent(event);
}

void TForm1::FormCreate() {
    ApplySteps(flow_.FormCreate());
}

void TForm1::OperatorChange() {
    ApplySteps(flow_.OperatorChange(Operator->currentText().toStdString()));
}

void TForm1::BtnBeginClick() {
    ApplySteps(flow_.BtnBeginClick(SpinEdit1->Value()));
}

void TForm1::BtnGoClick() {
    ApplySteps(
        flow_.BtnGoClick(SpinEdit2->Value(), CheckBox1->isChecked(), windowTitle().toStdString()));
}

void TForm1::btnCheatClick() {
    ApplySteps(flow_.btnCheatClick(CheckBox1->isChecked()));
}

void TForm1::btnCloseClick() {
    close();
}

void TForm1::CheckBox1Click() {
    // Ticking Sound asks for the cues seconds before the first one: load the sound module now, so
    // that the first cue starts as soon as the later ones, and a silent game never loads it.
    if (CheckBox1->isChecked()) {
        MediaPlayer1.LoadModule();
    }
}

void TForm1::ApplySteps(const Steps& steps) {
    for (const Step& step : steps) {
        std::visit(StepHandlers{
                       [this](const ShowProblem& show) {
                           ShowText(*Label1, QString::fromStdString(show.text));
                       },
                       [this](const ShowScore& show) {
                           ShowText(*Label2, QString::fromStdString(show.text));
                       },
                       [this](const ShowAnswer& show) { SpinEdit2->SetValue(show.value); },
                       [this](const ShowCaption& show) {
                           setWindowTitle(QString::fromStdString(show.text));
                       },
                       [this](const Switch& change) { SwitchControls(*this, change.switches); },
                       [this](const StartCue& play) {
                           // The cue ends on a thread of the player's; its end is handled here, in
                           // the window's own event loop, which goes on meanwhile.
                           MediaPlayer1.Play(
                               play.cue, [this](std::optional<EMCIDeviceError> error) {
                                   QMetaObject::invokeMethod(
                                       this, [this, error] { RunGuarded([&] { CueOver(error); }); },
                                       Qt::QueuedConnection);
                               });
                       },
                       [this](const ShowCueError&) { TApplication::ShowSoundError(*cueError_); },
                       [this](const EndGame&) { close(); },
                   },
                   step);
    }
}

void TForm1::CueOver(std::optional<EMCIDeviceError> error) {
    cueError_ = std::move(error);
    ApplySteps(cueError_ ? flow_.CueFailed() : flow_.CueEnded());
}
