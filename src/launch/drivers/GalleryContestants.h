// Gallery stages of the contestants and the rooms: the whole crowd in every character, the
// crowd talking in the answer areas, every failure pose caught half-way, and the flying objects
// of each place over its crowd. Each builds its own small scene on the driver and steps it.
#pragma once

class ScreenDriver;

namespace GalleryContestants {

void crowd(ScreenDriver& d);
void player(ScreenDriver& d);
void crowdTalking(ScreenDriver& d);
void failures(ScreenDriver& d);
void roomFlyers(ScreenDriver& d, int place);

}  // namespace GalleryContestants
