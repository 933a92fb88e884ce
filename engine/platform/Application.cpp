/*
 * Holds the application pointer, null until an `Application` is constructed.
 */
#include "engine/platform/Application.h"

namespace engine {

Application* Application::current_ = nullptr;

}  // namespace engine
