// Gallery stages of the game itself: each room at a running quiz (board, answers, head counts
// and the countdown digit over the crowd), and one moment of each of the fifteen eliminations.
// A game is opened in the room and played by the autoplayer through the player's taps until the
// wanted moment comes; games that never stage the wanted action are replaced by fresh ones.
#pragma once

class AutoPlayer;
class ScreenDriver;

namespace GalleryGame {

void roomAtQuiz(ScreenDriver& d, int place);
// The start texts of a new game, `seconds` after it opened.
void startTexts(ScreenDriver& d, double seconds);
// A lost first quiz revived by video: the player blinks back in where it fell.
void revival(ScreenDriver& d);
// Stops inside elimination `action` of its room, with a crowd on the wrong side.
void elimination(ScreenDriver& d, int action);

// Opens games in the room of `action`, played by `player`, until one stages that action with
// at least `crowd` contestants on the wrong side, and stops on its first frame. Steps without
// drawing. Returns how many stood on the wrong side when the quiz was decided, -1 when none of
// the games tried staged it.
int reachElimination(ScreenDriver& d, AutoPlayer& player, int action, int crowd);

}  // namespace GalleryGame
