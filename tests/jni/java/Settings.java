package android.provider;

import android.content.ContentResolver;

/** Stands in for the place where the platform keeps the device id. */
public class Settings {
    public static class Secure {
        public static String getString(ContentResolver resolver, String key) {
            return resolver != null && key.equals("android_id") ? "0123abcd" : null;
        }
    }
}
