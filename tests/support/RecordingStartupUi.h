// A start-up interface that records what start-up says: each error's text, and "quit".
#pragma once

#include "Configuration.h"

#include <string>
#include <vector>

namespace tallowmere::test {

class RecordingStartupUi : public IStartupUi {
public:
    void ShowError(const std::string& message) override { events.push_back(message); }
    void RequestQuit() override { events.push_back("quit"); }
    std::vector<std::string> events;
};

} // namespace tallowmere::test
