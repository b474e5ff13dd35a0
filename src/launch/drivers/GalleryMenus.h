// The gallery's stages for the menus: the intro, the advertisement stand-by, the main menu in
// each step of its start-up chain and at rest, the quit question, records and options. Each
// starts from a fresh record shaped like the player it shows and goes on through taps.
#pragma once

class ScreenDriver;

class GalleryMenus {
public:
    static void intro(ScreenDriver& d);
    static void advertisement(ScreenDriver& d);
    static void firstRunWelcome(ScreenDriver& d);
    static void firstRunStartingCharacter(ScreenDriver& d);
    static void firstRunNewCharacters(ScreenDriver& d);
    static void levelUpNewPlace(ScreenDriver& d);
    static void levelUpNewCharacters(ScreenDriver& d);
    static void reviewRequest(ScreenDriver& d);
    static void shareEvent(ScreenDriver& d);
    static void shareReward(ScreenDriver& d);
    static void mainMenu(ScreenDriver& d);
    static void mainMenuOpening(ScreenDriver& d);
    static void quitQuestion(ScreenDriver& d);
    static void records(ScreenDriver& d);
    static void options(ScreenDriver& d);
    static void optionsSwitchedOff(ScreenDriver& d);
};
