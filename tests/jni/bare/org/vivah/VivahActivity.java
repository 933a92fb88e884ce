package org.vivah;

/** A host that lacks one dialog and has the other with the wrong signature. */
public class VivahActivity {
    static String calls = "";

    static {
        System.loadLibrary("vivah_jni");
    }

    public static void showExitDialog(int style) {
        calls += "exit ";
    }
}
