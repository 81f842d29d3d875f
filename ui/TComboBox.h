#pragma once

#include <QComboBox>

// An editable drop-down box that reports every change of its text, picked or typed, once. Typed
// text is never completed, never added to the list and never turned into a pick.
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
    // The box's whole text after a pick or a keyboard edit.
    void Change(const QString& text);

protected:
    // The box holds the keyboard focus and hands keys on to its line edit.
    void keyPressEvent(QKeyEvent* event) override;
};
