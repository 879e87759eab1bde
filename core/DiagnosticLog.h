// Where the catalogue parser reports unknown codes and rejected lines. By default the reports
// go nowhere; a tool or a debug build may install a sink.
#pragma once

#include <functional>
#include <string>

namespace tallowmere {

using LogSink = std::function<void(const std::string&)>;

void LogMessage(const std::string& text);

// Installs a sink and returns the previous one; an empty sink silences the log again.
LogSink SetLogSink(LogSink sink);

} // namespace tallowmere
