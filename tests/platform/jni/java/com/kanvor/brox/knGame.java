package com.kanvor.brox;

import java.util.Arrays;

/** A shell's bridge class that writes down what it hears, and speaks from a thread of its own when it is asked to. */
public final class knGame {
    private static final String WORDS = "é 中 😀";
    private static final StringBuilder heard = new StringBuilder();
    private static boolean broken = false;

    private static native void CallFromJava(String name, String argument);

    private static native void CallFromJava4(String name, String first, String second, String third, String fourth);

    public static void CallFromCPP(String channel, String text) throws InterruptedException {
        if (channel.equals("speak")) {
            Thread thread = new Thread(knGame::speak);
            thread.start();
            thread.join();
        } else if (channel.equals("break")) {
            broken = text.equals("yes");
            failIfBroken();
        } else {
            hear(channel, text);
        }
    }

    public static void CallFromCPP(String channel, String[] texts) {
        hear(channel, Arrays.toString(texts));
    }

    public static void CallFromCPP(String channel, String[] first, String[] second, String[] third) {
        hear(channel, Arrays.toString(first) + Arrays.toString(second) + Arrays.toString(third));
    }

    /** Answers with what was heard since the last call. */
    public static String GetConsentStatus() {
        failIfBroken();
        String notes = heard.toString();
        heard.setLength(0);
        return notes;
    }

    public static boolean GdprApplies() {
        failIfBroken();
        return true;
    }

    public static boolean DidntConsentAndNeedIt() {
        return broken;
    }

    /** The words are recognised here, so that a fault of the conversion can't be undone on the way back. */
    private static void hear(String channel, String text) {
        heard.append(channel).append('=').append(text.replace(WORDS, "WORDS").replace("\uFFFD", "BAD")).append(';');
    }

    private static void speak() {
        CallFromJava("cachedir", WORDS + "\0/");
        CallFromJava("version_name", "1\uD83D.\uDE002");
        CallFromJava("log", null);
        CallFromJava("log", "shell:" + WORDS);
        CallFromJava4("knConsent", "analytics", "", "shown", "");
    }

    private static void failIfBroken() {
        if (broken) {
            throw new IllegalStateException();
        }
    }
}
