// Gallery stages of character selection and the character book: the card of a character in
// each open state, the coins popup over it, a purchase announced, a speech bubble, and the book
// of a fresh record and of a player who has come far. Each starts from a saved record and
// reaches its picture through the player's taps.
#pragma once

class ScreenDriver;

namespace GallerySkin {

void selected(ScreenDriver& d);
void owned(ScreenDriver& d);
void locked(ScreenDriver& d);
void event(ScreenDriver& d);
void buyable(ScreenDriver& d);
void noCoins(ScreenDriver& d);
void bought(ScreenDriver& d);
void talking(ScreenDriver& d);
void bookFresh(ScreenDriver& d);
void bookHighLevel(ScreenDriver& d);
void bookScrolled(ScreenDriver& d);

}  // namespace GallerySkin
