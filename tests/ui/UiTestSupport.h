// Helpers of the GUI tests.
#pragma once

#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QStringList>

namespace tallowmere::test {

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

} // namespace tallowmere::test
