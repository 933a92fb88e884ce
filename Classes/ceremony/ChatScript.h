#pragma once

#include <string>
#include <vector>

/// What the couple write to each other, a line each per turn, and how long each line takes to type.
struct ChatScript {
    ChatScript(const std::string& groomName, const std::string& brideName);

    std::vector<std::string> groomLines;
    std::vector<std::string> brideLines;
    std::vector<float> groomLineTimes;
    std::vector<float> brideLineTimes;
};
