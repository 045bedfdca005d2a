package android.content;

/** Only its name matters: it is part of two method signatures. */
public class ContentResolver {}
