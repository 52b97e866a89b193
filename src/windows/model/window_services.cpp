/*
 * Holds one process-wide TWindowServices; setting it copies the new services in and hands back the
 * previous ones for restoring.
 */
#include "window_services.h"

namespace marv {
namespace {
TWindowServices g_services;
} // namespace

TWindowServices SetWindowServices(const TWindowServices& services) {
    const TWindowServices previous = g_services;
    g_services = services;
    return previous;
}

const TWindowServices& WindowServices() {
    return g_services;
}

} // namespace marv
