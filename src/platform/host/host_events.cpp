/*
 * Holds a single sink for host events; what is posted while none is set is dropped.
 */
#include "platform/host/host_events.h"

namespace vorthane {
namespace {
HostEvents::Sink installedSink;
}

void HostEvents::setSink(Sink sink) {
    installedSink = std::move(sink);
}

void HostEvents::post(std::string_view name, const std::any& data) {
    if (installedSink) installedSink(name, data);
}

}  // namespace vorthane
