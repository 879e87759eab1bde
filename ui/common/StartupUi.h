// Start-up's error boxes and its request to leave the program, for the programs' entries.
#pragma once

#include "Configuration.h"

class QWidget;

namespace tallowmere {

class TStartupMessages : public IStartupUi {
public:
    explicit TStartupMessages(QWidget* parent = nullptr) : parent_(parent) {}

    void ShowError(const std::string& cp1252Message) override;
    // Start-up runs before the event loop, where a plain quit would be lost: the request waits
    // in the queue and ends the loop as soon as it starts.
    void RequestQuit() override;

    bool QuitRequested() const { return quitRequested_; }

private:
    QWidget* parent_;
    bool quitRequested_ = false;
};

} // namespace tallowmere
