#include "Classes/shell/HostBridge.h"

#include "engine/platform/Host.h"
#include "engine/platform/Log.h"

using namespace engine;

namespace {

void callHost(const char* method) {
    Host* host = Host::current();
    if (host && host->callStatic(method, kPlainSignature)) logInfo("Called the host's {}", method);
}

}  // namespace

void ExitPopUp() {
    callHost(kExitDialogMethod);
}

void ShowShareDailog() {
    callHost(kShareDialogMethod);
}

void ShowShareFailedDialog(const std::string& reason) {
    Host* host = Host::current();
    if (host && host->callStaticWithText(kShareFailedDialogMethod, kTextSignature, reason))
        logInfo("Called the host's {}", kShareFailedDialogMethod);
}

void BannerAdLoaded(std::string_view /*banner*/) {
    logInfo("Banner Ad Loaded");
}
