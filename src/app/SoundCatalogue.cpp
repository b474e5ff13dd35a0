#include "app/SoundCatalogue.h"

const char* const SOUND_FILE[kSoundCount] = {
    "bgm1.mp3",               // 0 menu music
    "bgm2.mp3",               // 1 game music
    "eff_button.mp3",         // 2
    "eff_bell.mp3",           // 3 preloaded
    "eff_character.mp3",      // 4
    "eff_coin.mp3",           // 5
    "eff_intro.mp3",          // 6
    "eff_popup.mp3",          // 7
    "eff_popup_notice.mp3",   // 8
    "eff_popup_open.mp3",     // 9
    "eff_popup_revival.mp3",  // 10
    "eff_quiz.mp3",           // 11
    "eff_time_quiz.mp3",      // 12
    "eff_noise.mp3",          // 13 preloaded
    "eff_ready.mp3",          // 14
    "eff_go.mp3",             // 15
    "eff_right.mp3",          // 16
    "eff_wrong.mp3",          // 17
    "eff_scream.mp3",         // 18
    "eff_hole.mp3",           // 19
    "eff_bolt.mp3",           // 20
    "eff_wave.mp3",           // 21
    "eff_shark.mp3",          // 22
    "eff_lava.mp3",           // 23
    "eff_octopus.mp3",        // 24
    "eff_rock.mp3",           // 25
    "eff_storm.mp3",          // 26
    "eff_sphinx.mp3",         // 27
    "eff_god1.mp3",           // 28
    "eff_god2.mp3",           // 29
    "eff_plane.mp3",          // 30
    "eff_ufo.mp3",            // 31
    "eff_talk.mp3",           // 32
    "eff_time_revival.mp3",   // 33
    "eff_win.mp3",            // 34
    "eff_fail1.mp3",          // 35
    "eff_fail2.mp3",          // 36
    "eff_fail3.mp3",          // 37
    "eff_fail4.mp3",          // 38
    "eff_revival.mp3",        // 39
    "eff_fire.mp3",           // 40
    "eff_press.mp3",          // 41
    "eff_press2.mp3",         // 42
};
