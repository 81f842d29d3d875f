#pragma once

#include <QComboBox>

// An editable drop-down box that reports every change of its text once: picked, typed, or set
// through its accessible interface as voice control and switch access set it. Typed text is never
// completed, never added to the list and never turned into a pick.
class TComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit TComboBox(QWidget* parent = nullptr);

    // Fills the list without making any item current; the text stays as it is and the drop-down
    // shows every item.
    void SetItems(const QStringList& items);
    // Sets the text without reporting a change.
    void SetText(const QString& text);

signals:
    // The box's whole text after a pick or a keyboard edit, at once; after any other change, once
    // the request that made it is done.
    void Change(const QString& text);

protected:
    // The box holds the keyboard focus and hands keys on to its line edit.
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Reports a change of the text that neither a pick nor a keyboard edit made, once control is
    // back in the event loop: a pick, which reports itself just after its text is set, has come by
    // then.
    void ReportOtherChange();

    bool quiet_ = false;   // the text is being set by SetText or SetItems
    bool edited_ = false;  // the text change under way is a keyboard edit, reported already
    bool pending_ = false; // a change of the text waits to be reported
};
