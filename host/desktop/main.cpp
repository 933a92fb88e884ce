#include <iostream>

#include "Classes/shell/AppDelegate.h"
#include "engine/platform/Log.h"
#include "host/desktop/DesktopHost.h"

int main(int argc, char** argv) try {
    const std::optional<host::Options> options = host::parseOptions(argc, argv);
    if (!options) return EXIT_SUCCESS;
    engine::setLogSink(engine::stderrSink(options->verbose));
    vivahMain();
    host::DesktopHost(*options).run();
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << "vivah: " << error.what() << '\n';
    return EXIT_FAILURE;
}
