#pragma once

#include <stdexcept>

#include "engine/scene/Director.h"

/// The front-most node of that kind in the running scene that shows `content`. Throws when there is none.
template <typename Kind>
[[nodiscard]] Kind& nodeShowing(const std::string& content) {
    Kind* found = nullptr;
    engine::director().runningScene()->forEachInDrawOrder([&](engine::Node& node) {
        if (node.contentName() == content) found = dynamic_cast<Kind*>(&node);
    });
    if (!found) throw std::runtime_error("nothing shows " + content);
    return *found;
}
