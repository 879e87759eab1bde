// How file loaders report progress. The start-up window implements it; tools may pass none.
//
// Every loader follows the same protocol: SetMessage(plain message, 0), SetProgress(0), Show();
// after its lines are read, SetMessage(counting message, number of lines); SetProgress(i) for
// every line counter i with i mod 100 = 1; Hide() at the end, also after an error.
#pragma once

#include <string>

namespace tallowmere {

class IProgress {
public:
    virtual ~IProgress() = default;
    // Remembers a message with "%d" placeholders and the total it is formatted with.
    virtual void SetMessage(const std::string& format, int total) = 0;
    // Shows the remembered message formatted with `value` and the total.
    virtual void SetProgress(int value) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

// Hides the progress on every way out of a loader.
class ProgressSession {
public:
    ProgressSession(IProgress* progress, const std::string& plainMessage);
    ~ProgressSession();
    ProgressSession(const ProgressSession&) = delete;
    ProgressSession& operator=(const ProgressSession&) = delete;

    void StartCounting(const std::string& countingMessage, int total);
    void Step(int counter) {
        if (progress_ && counter % 100 == 1) {
            progress_->SetProgress(counter);
        }
    }

private:
    IProgress* progress_;
};

} // namespace tallowmere
