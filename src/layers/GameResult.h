// What the layers over a game tell the game scene as they close (its onClosePopupValue): the
// win and the fail result report these, and the pause popup's entries (close, first, second)
// are the first three. The codes are shared by layers and the game scene above them, so they
// live here, below both; what each code leads to is the game scene's business.
#pragma once

enum GameResult {
    RESULT_RESUME = 0,           // the pause popup was cancelled: play on
    RESULT_TO_MENU = 1,          // leave for the main menu
    RESULT_TO_MENU_WITH_AD = 2,  // leave through the advertisement scene
    RESULT_REVIVED = 3,          // a revival was paid or watched: the player comes back
};
