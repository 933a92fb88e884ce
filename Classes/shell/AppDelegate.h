#pragma once

#include "engine/platform/Application.h"

/// The library's entry point: a host calls it once, before it asks for the application.
extern "C" void vivahMain();

/// Sets up the screen, starts the splash, and rests while the host is in the background.
class AppDelegate final : private engine::Application {
private:
    bool onLaunch() override;
    void onEnterBackground() override;
    void onEnterForeground() override;
    [[nodiscard]] engine::ContextAttributes contextAttributes() const override;
};
