#include "host/desktop/Dialogs.h"

#include <array>
#include <cctype>

#include "engine/platform/Log.h"

namespace host {
namespace {

/// Background, text, button border, button, selected button.
constexpr SDL_MessageBoxColorScheme kColours{
    {{122, 12, 44}, {255, 244, 214}, {242, 194, 68}, {163, 15, 76}, {242, 194, 68}}};

/// Return accepts and Esc declines. Where no dialog can be shown, the message goes to the log and that is a
/// no.
bool ask(SDL_Window* parent, const char* title, const std::string& message, const char* yes, const char* no) {
    enum Answer { kNo, kYes };
    const std::array<SDL_MessageBoxButtonData, 2> buttons{{
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, kYes, yes},
        {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, kNo, no},
    }};
    const SDL_MessageBoxData box{SDL_MESSAGEBOX_INFORMATION,
                                 parent,
                                 title,
                                 message.c_str(),
                                 buttons.size(),
                                 buttons.data(),
                                 &kColours};
    int answer = kNo;
    if (SDL_ShowMessageBox(&box, &answer) != 0)
        engine::logWarning("cannot show \"{}\": {}", message, SDL_GetError());
    return answer == kYes;
}

std::string fileUrl(const std::filesystem::path& path) {
    std::string url = "file://";
    for (const unsigned char letter : path.string()) {
        const bool plain = std::isalnum(letter) ||
                           std::string_view("/-_.").find(static_cast<char>(letter)) != std::string::npos;
        url += plain ? std::string(1, static_cast<char>(letter)) : fmt::format("%{:02X}", letter);
    }
    return url;
}

}  // namespace

bool confirmExit(SDL_Window* parent) {
    return ask(parent, "Leave Vivah", "Do you want to leave the wedding?", "Leave", "Keep playing");
}

void offerPicture(SDL_Window* parent, const std::filesystem::path& picture) {
    if (!ask(parent, "Share", "Your picture is saved as\n" + picture.string(), "Open it", "Keep playing"))
        return;
    if (SDL_OpenURL(fileUrl(picture).c_str()) != 0) {
        engine::logWarning("cannot open {}: {}", picture.string(), SDL_GetError());
    }
}

}  // namespace host
