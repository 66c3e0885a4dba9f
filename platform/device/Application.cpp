/*
 * Remembers the application constructed last, for instance() to hand out.
 */
#include "device/Application.h"

namespace engine {
namespace {

Application* registered = nullptr;

} // namespace

Application* Application::instance() {
    return registered;
}

Application::Application() {
    registered = this;
}

Application::~Application() {
    // An older application that ends later must not clear the entry of a newer one.
    if (registered == this)
        registered = nullptr;
}

} // namespace engine
