#include "app/SaveRecordReader.h"

#include <algorithm>
#include <cstring>

#include "util/ZorvUtil.h"

namespace {

// The first-run record with its first `used` bytes replaced by data (scrambled back first
// when asked).
S_SAVE_RECORD overlay(const uint8_t* data, size_t used, bool unscramble) {
    S_SAVE_RECORD r;
    SaveRecordReader::firstRunValues(r);
    uint8_t* bytes = reinterpret_cast<uint8_t*>(&r);
    std::memcpy(bytes, data, used);
    if (unscramble) ZorvUtil::SimpleEncrypt(bytes, static_cast<int64_t>(used));
    return r;
}

}  // namespace

void SaveRecordReader::firstRunValues(S_SAVE_RECORD& r) {
    std::memset(&r, 0, sizeof(S_SAVE_RECORD));
    r.optSound = 1;
    r.optMusic = 1;
    r.optVibration = 0;
    r.welcomeShown = 0;
    r.startCharChosen = 0;
    r.coinCount = 0;
    r.charOwned[0] = 1;
    r.charOwned[1] = 1;
    r.userLevel = 1;
}

bool SaveRecordReader::plausible(const S_SAVE_RECORD& r) {
    return r.userLevel >= 0 && r.coinCount >= 0 && r.playCount >= 0;
}

// Fields holding what no screen writes: a negative counter, an index or a flag out of its
// range. Tells which reading of a damaged file is the record.
int SaveRecordReader::oddFields(const S_SAVE_RECORD& r) {
    const int32_t counters[] = {r.userLevel, r.coinCount,    r.charNoticeLevel, r.launchCount,
                                r.playCount, r.winCount,     r.totalRightCount, r.loseCount,
                                r.winStreak, r.bestWinStreak};
    const uint8_t flags[] = {r.optSound,   r.optMusic,     r.optVibration,
                             r.reviewDone, r.welcomeShown, r.startCharChosen};
    int odd = 0;
    for (int32_t c : counters) odd += c < 0;
    for (int32_t owned : r.charOwned) odd += owned != 0 && owned != 1;
    for (uint8_t f : flags) odd += f > 1;
    odd += r.selectedChar < 0 || r.selectedChar >= kOwnedCharSlots;
    return odd;
}

SaveRecordReader::Verdict SaveRecordReader::decode(const uint8_t* data, size_t size,
                                                   S_SAVE_RECORD& out) {
    const size_t used = data ? std::min(size, sizeof(S_SAVE_RECORD)) : 0;
    // Some file systems leave a file of zero blocks after a crash: it holds no progress.
    if (std::all_of(data, data + used, [](uint8_t b) { return b == 0; })) {
        firstRunValues(out);
        return Verdict::FirstRun;
    }
    const S_SAVE_RECORD unscrambled = overlay(data, used, true);
    if (plausible(unscrambled)) {
        out = unscrambled;
        return Verdict::Scrambled;
    }
    const S_SAVE_RECORD plain = overlay(data, used, false);
    if (plausible(plain)) {
        out = plain;
        return Verdict::Plain;
    }
    // Taking either reading as it is would alternate between the two on every launch (the
    // next load reads the saved copy the other way). Keep the reading that looks most like a
    // record and reset only what cannot be right.
    out = oddFields(plain) < oddFields(unscrambled) ? plain : unscrambled;
    S_SAVE_RECORD first;
    firstRunValues(first);
    if (out.userLevel < 0) out.userLevel = first.userLevel;
    if (out.coinCount < 0) out.coinCount = first.coinCount;
    if (out.playCount < 0) out.playCount = first.playCount;
    return Verdict::Repaired;
}
