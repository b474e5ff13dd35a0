// The gallery's stages for the notebook of missed quizzes: the notebook screen empty and with a
// player's misses (some learned), a practice quiz before and after its answer, and the review
// after a lost and a won game, each opened through the player's taps.
#pragma once

class ScreenDriver;

class GalleryNotebook {
public:
    static void empty(ScreenDriver& d);
    static void notebook(ScreenDriver& d);
    static void notebookScrolled(ScreenDriver& d);
    static void practiceQuiz(ScreenDriver& d);
    static void practiceRight(ScreenDriver& d);
    static void practiceWrong(ScreenDriver& d);
};
