/*
 * Drives an optional IProgress through the loader protocol: shown at zero on construction,
 * switched to the counting message by StartCounting, and hidden on destruction; a null pointer
 * makes each call do nothing.
 */
#include "Progress.h"

namespace tallowmere {

ProgressSession::ProgressSession(IProgress* progress, const std::string& plainMessage)
    : progress_(progress) {
    if (progress_) {
        progress_->SetMessage(plainMessage, 0);
        progress_->SetProgress(0);
        progress_->Show();
    }
}

ProgressSession::~ProgressSession() {
    if (progress_) {
        progress_->Hide();
    }
}

void ProgressSession::StartCounting(const std::string& countingMessage, int total) {
    if (progress_) {
        progress_->SetMessage(countingMessage, total);
    }
}

} // namespace tallowmere
