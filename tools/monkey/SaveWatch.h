// Watches the save file of a monkey run after every frame: the file is a whole record as the
// game writes it, every field keeps its rule, it holds what the game holds in memory, the
// counters never go back, and the coins move only the way a screen gives or takes them (a game
// result, a paid purchase, a watched video, the revival at the price its screen asked, a
// character bought). It reads the file and the game's state; it changes neither.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/AppManager.h"

class SaveWatch {
public:
    explicit SaveWatch(std::string savePath);

    // What the host was asked since the last frame, with the answer it was scripted to give.
    void heardVideo(int answer);
    void heardPurchase(int product, int result);
    // The price the fail result on screen asks for a revival (-1: none offered).
    void revivalOffered(int price);
    // A game scene opened: the coins of a game start again from nothing.
    void gameStarted();
    // The game started again: nothing asked before can be answered any more.
    void appRestarted();

    // Reads the save once; empty when all is well, else what is wrong.
    std::string check(const AppManager& app);

    int64_t recordsSeen() const { return m_records; }
    // Coins moved, by what moved them ("game result" -> +412).
    const std::map<std::string, int64_t>& coinsBySource() const { return m_coinsBySource; }
    const std::map<std::string, int64_t>& eventsBySource() const { return m_eventsBySource; }

private:
    std::string explainCoins(const S_SAVE_RECORD& before, const S_SAVE_RECORD& now);
    void credit(const std::string& source, int64_t coins);

    std::string m_savePath;
    bool m_haveRecord = false;
    S_SAVE_RECORD m_last{};
    int64_t m_records = 0;

    int m_watchedVideos = 0;             // videos answered as watched, not yet rewarded
    std::multiset<int> m_paidPurchases;  // products the host answered as paid, not credited
    int64_t m_gameCoins = 0;             // credited by the results of the current game
    bool m_mayDouble = false;            // the last result was a win not yet doubled
    bool m_mayRevive = false;            // the last result was a loss not yet paid off
    int m_revivalOffered = -1;           // by the fail result last seen
    std::map<std::string, int64_t> m_coinsBySource;
    std::map<std::string, int64_t> m_eventsBySource;
};
