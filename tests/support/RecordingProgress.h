// A progress sink that records every call, to check a loader's protocol.
#pragma once

#include "Progress.h"

#include <string>
#include <vector>

namespace tallowmere::test {

class RecordingProgress : public IProgress {
public:
    // Logs the message with its total; visibleWhileWorking turns true if a message comes while the
    // sink is shown, and stays true after Hide.
    void SetMessage(const std::string& format, int total) override {
        calls.push_back("message " + format + " " + std::to_string(total));
        visibleWhileWorking = visibleWhileWorking || visible;
    }
    void SetProgress(int value) override { calls.push_back("progress " + std::to_string(value)); }
    void Show() override {
        visible = true;
        calls.push_back("show");
    }
    void Hide() override {
        visible = false;
        calls.push_back("hide");
    }

    // Each call in arrival order: "message <format> <total>", "progress <value>", "show" or
    // "hide".
    std::vector<std::string> calls;
    bool visible = false;
    bool visibleWhileWorking = false;
};

} // namespace tallowmere::test
