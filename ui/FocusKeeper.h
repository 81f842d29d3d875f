#pragma once

#include <QObject>
#include <QPointer>

class QKeyEvent;
class QWidget;

// Keeps the keyboard focus of one window where the user left it when the focused control is
// switched off: instead of Qt's move to the next control, the window itself holds the focus,
// and the next Tab or Shift+Tab goes on from the switched-off control's place in the tab chain.
// It watches the application's events, so make it a child of the window it keeps.
class FocusKeeper : public QObject {
    Q_OBJECT
public:
    explicit FocusKeeper(QWidget* window);
    ~FocusKeeper() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool InWindow(QObject* object) const;
    // The next control, after (or before) the one switched off, that Tab may give the focus to.
    QWidget* NextInChain(bool forward) const;
    bool ResumeTab(const QKeyEvent& key);

    QWidget* window_;
    // The switched-off control that had the focus, while the window holds it.
    QPointer<QWidget> left_;
};
