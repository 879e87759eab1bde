// Helpers of the GUI tests.
#pragma once

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QWidget>

namespace tallowmere::test {

// The control of `window` named `name`; a missing one ends the test program, naming it.
template <typename T> T* Find(QWidget& window, const char* name) {
    T* found = window.findChild<T*>(QString::fromLatin1(name));
    if (!found)
        qFatal("no control %s", name);
    return found;
}

// A left click on the button of `window` named `name`.
inline void Click(QWidget& window, const char* name) {
    QTest::mouseClick(Find<QAbstractButton>(window, name), Qt::LeftButton);
}

// Answers every message box that opens while it lives: records its icon and text, then presses
// OK. Modal boxes run their own event loop, so the watcher polls from a timer.
class MessageBoxWatcher : public QObject {
public:
    MessageBoxWatcher();
    ~MessageBoxWatcher() override;

    struct Box {
        QMessageBox::Icon icon;
        QString text;
        int buttonCount;
    };
    const QList<Box>& Boxes() const { return boxes_; }

private:
    void Poll();

    QList<Box> boxes_;
    int timer_;

protected:
    void timerEvent(QTimerEvent*) override { Poll(); }
};

// Records what the program tells screen readers while it lives: the type, the object's name
// and, for a state change, the states that changed.
class AccessibleEventLog {
public:
    AccessibleEventLog();
    ~AccessibleEventLog();
    AccessibleEventLog(const AccessibleEventLog&) = delete;
    AccessibleEventLog& operator=(const AccessibleEventLog&) = delete;

    struct Event {
        QAccessible::Event type;
        QString name;
        QAccessible::State changed;
        // For a focus event: whether the object announced had the keyboard focus (a widget, or
        // the widget of a cell) when it was sent; and its object name.
        bool hadKeyboardFocus = false;
        QString objectName;
    };
    const QList<Event>& Events() const { return events_; }
    void Clear() { events_.clear(); }
    // The names of the objects whose check state was announced, in order.
    QStringList CheckStateChanges() const;
    // The object names of focus events sent for objects away from the keyboard focus: what a
    // reader would follow away from where the keys are.
    QStringList FocusAwayFromKeyboard() const;
    // The texts announced to the reader without moving its focus, in order.
    QStringList Announcements() const;

private:
    static void Record(QAccessibleEvent* event);
    QList<Event> events_;
};

} // namespace tallowmere::test
