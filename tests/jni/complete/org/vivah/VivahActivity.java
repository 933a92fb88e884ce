package org.vivah;

/** A host with both dialogs, which notes what it is asked. */
public class VivahActivity {
    static String calls = "";

    static {
        System.loadLibrary("vivah_jni");
        BannerAdLoaded("top");
        BannerAdLoaded(null);
    }

    static native void BannerAdLoaded(String banner);

    public static void showExitDialog() {
        calls += "exit ";
        throw new IllegalStateException("a careless host");
    }

    public static void ShowShareDailog() {
        calls += "share ";
    }

    public static void showShareFailedDialog(String reason) {
        calls += "not saved: " + reason + " ";
    }
}
