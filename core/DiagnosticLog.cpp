/*
 * Keeps one process-wide sink in a function-local static and forwards messages only while a sink
 * is set.
 */
#include "DiagnosticLog.h"

#include <utility>

namespace tallowmere {
namespace {
LogSink& Sink() {
    static LogSink sink;
    return sink;
}
} // namespace

void LogMessage(const std::string& text) {
    if (Sink()) {
        Sink()(text);
    }
}

LogSink SetLogSink(LogSink sink) { return std::exchange(Sink(), std::move(sink)); }

} // namespace tallowmere
