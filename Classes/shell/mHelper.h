#pragma once

/// Small services that several scenes use.
class mHelper {
public:
    mHelper() = delete;

    /// Asks the host to share the picture that was just saved.
    static void shareImage();
    /// Does nothing: several fingers always work.
    static void SetMultiTouch(bool /*enabled*/) {}
};
