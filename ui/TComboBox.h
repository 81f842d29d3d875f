#pragma once

#include <QComboBox>

// An editable drop-down box that reports every change of its text, picked or typed, once.
class TComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit TComboBox(QWidget* parent = nullptr);

    // Fills the list without making any item current.
    void SetItems(const QStringList& items);
    void SetText(const QString& text);

signals:
    // The box's whole text after a pick or a keyboard edit.
    void Change(const QString& text);
};
