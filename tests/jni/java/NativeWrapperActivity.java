package com.ketralworks.common;

import android.content.ContentResolver;

/** Stands in for the wrapper activity: it notes what the game asks for and answers through the native callbacks. */
public class NativeWrapperActivity {
    public static NativeWrapperActivity currentActivity = new NativeWrapperActivity();
    public static String strLanguage = "abcdefghij";

    private static final StringBuilder calls = new StringBuilder();
    private static String playerId = null;

    static {
        System.loadLibrary("vorthane");
    }

    public ContentResolver getContentResolver() {
        return new ContentResolver();
    }

    public static void gotoReview() {
        calls.append("review;");
    }

    public static void share(String text, String title, String image) {
        calls.append(String.join(",", "share", text, title, image)).append(';');
        shareFinishedCallback();
    }

    public static void copyToExternal(String path1, String name1, String path2, String name2) {
        calls.append(String.join(",", "copy", path1, name1, path2, name2)).append(';');
    }

    public static void unlockAchievement(String id) {
        calls.append("unlock," + id + ";");
    }

    public static void login() {
        playerId = "ada";
        onGameServiceLogin();
        onFBLogin(3);
        onFBLogin(0);
        onFBChangeProfile();
        fullScreenADCallback();
        setUrlSchemeParamCallback("ignored");
    }

    public static String getPlayerId() {
        return playerId;
    }

    public static boolean isUnityAdsAvailable() {
        return true;
    }

    public static void presentUnityAds() {
        onUnityAdsCompleted(2);
    }

    /** The product "calls" is how the test reads what has been noted. */
    public static String getProductPrice(String product) {
        return product.equals("calls") ? calls.toString() : "1 crown";
    }

    public static void purchaseProduct(String product) {
        if (product.equals("broken")) throw new IllegalStateException("no store");
        IAPReceiveResultCallback(0, "receipt", null, product);
    }

    private static native void onGameServiceLogin();
    private static native void onUnityAdsCompleted(int result);
    private static native void IAPReceiveResultCallback(int result, String receipt, String transaction, String product);
    private static native void shareFinishedCallback();
    private static native void onFBLogin(int error);
    private static native void onFBChangeProfile();
    private static native void fullScreenADCallback();
    private static native void setUrlSchemeParamCallback(String parameter);
}
