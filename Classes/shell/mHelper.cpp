#include "Classes/shell/mHelper.h"

#include "Classes/shell/HostBridge.h"

void mHelper::shareImage() {
    ShowShareDailog();
}
