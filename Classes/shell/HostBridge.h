#pragma once

#include <string>
#include <string_view>

// What the game and its host ask of each other. A request that the host does not know does nothing.

inline constexpr const char* kExitDialogMethod = "showExitDialog";
inline constexpr const char* kShareDialogMethod = "ShowShareDailog";
inline constexpr const char* kShareFailedDialogMethod = "showShareFailedDialog";
/// No arguments and no result.
inline constexpr const char* kPlainSignature = "()V";
/// One text and no result.
inline constexpr const char* kTextSignature = "(Ljava/lang/String;)V";
/// The host's share dialog looks for this file in the writable directory.
inline constexpr const char* kSharedPicture = "Image_Save.png";

void ExitPopUp();
void ShowShareDailog();
/// Tells the player that the picture to share could not be saved, and why.
void ShowShareFailedDialog(const std::string& reason);

/// Called by the host, on any thread.
void BannerAdLoaded(std::string_view banner);
