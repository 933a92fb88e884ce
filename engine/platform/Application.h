#pragma once

#include "engine/platform/View.h"

namespace engine {

/// The game as its host sees it. Constructing one makes it the process's application.
class Application {
public:
    Application() { current_ = this; }
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    virtual ~Application() = default;

    [[nodiscard]] static Application& current() { return *current_; }

    /// Called once a director exists; sets it up and gives it the first scene.
    virtual bool onLaunch() = 0;
    virtual void onEnterBackground() = 0;
    virtual void onEnterForeground() = 0;
    /// Asked before any view is made.
    [[nodiscard]] virtual ContextAttributes contextAttributes() const = 0;

private:
    static Application* current_;
};

}  // namespace engine
