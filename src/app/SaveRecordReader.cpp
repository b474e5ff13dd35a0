// Reading a save file: the two readings of its bytes, the field rules, and the repair.
//
// [SECTION] Field rules
// [SECTION] Readings
#include "app/SaveRecordReader.h"

#include <algorithm>
#include <cstring>

#include "util/ZorvUtil.h"

// [SECTION] Field rules ---------------------------------------------------------------------------

namespace {

// What a field may hold, and what it becomes when it holds anything else. A repair keeps what
// the game already made of the value where it made something of it, so loading a damaged
// record never hands the player more than the damaged one did.
enum class Rule {
    Counter,   // 0 or more (a large value may be a long-time player's): else its first-run value
    Switch,    // 0 or 1: else its first-run value
    Owned,     // 0 or 1: else what the game reads it as, owned when above 0
    Starter,   // 1: the two starting characters are never lost
    Selected,  // an owned character: else the first owned one
    Reserved,  // nothing reads it and it is kept, but in a record it is mostly zero
};

struct FieldRule {
    const char* name;
    size_t offset;
    size_t width;    // bytes of one entry
    size_t count;    // entries
    int firstIndex;  // of the first entry in its array, -1 when the field is no array
    Rule rule;
};

#define TOVREL_FIELD(f) #f, offsetof(S_SAVE_RECORD, f)

// Every byte of the record, in file order.
constexpr FieldRule kFieldRules[] = {
    {TOVREL_FIELD(reservedHead), 1, 256, -1, Rule::Reserved},
    {TOVREL_FIELD(userLevel), 4, 1, -1, Rule::Counter},
    {TOVREL_FIELD(coinCount), 4, 1, -1, Rule::Counter},
    {TOVREL_FIELD(charNoticeLevel), 4, 1, -1, Rule::Counter},
    {TOVREL_FIELD(reservedInt3), 1, 4, -1, Rule::Reserved},
    {TOVREL_FIELD(launchCount), 4, 1, -1, Rule::Counter},
    {TOVREL_FIELD(playCount), 4, 1, -1, Rule::Counter},
    {TOVREL_FIELD(winCount), 4, 1, -1, Rule::Counter},
    {TOVREL_FIELD(totalRightCount), 4, 1, -1, Rule::Counter},
    {TOVREL_FIELD(loseCount), 4, 1, -1, Rule::Counter},
    {TOVREL_FIELD(winStreak), 4, 1, -1, Rule::Counter},
    {TOVREL_FIELD(bestWinStreak), 4, 1, -1, Rule::Counter},
    {TOVREL_FIELD(reservedInts1), 1, 356, -1, Rule::Reserved},
    {TOVREL_FIELD(selectedChar), 4, 1, -1, Rule::Selected},
    {TOVREL_FIELD(charOwned), 4, 2, 0, Rule::Starter},
    {"charOwned", offsetof(S_SAVE_RECORD, charOwned) + 8, 4, kOwnedCharSlots - 2, 2, Rule::Owned},
    {TOVREL_FIELD(reservedInts2), 1, 1508, -1, Rule::Reserved},
    {TOVREL_FIELD(optSound), 1, 1, -1, Rule::Switch},
    {TOVREL_FIELD(optMusic), 1, 1, -1, Rule::Switch},
    {TOVREL_FIELD(optVibration), 1, 1, -1, Rule::Switch},
    {TOVREL_FIELD(reviewDone), 1, 1, -1, Rule::Switch},
    {TOVREL_FIELD(welcomeShown), 1, 1, -1, Rule::Switch},
    {TOVREL_FIELD(startCharChosen), 1, 1, -1, Rule::Switch},
    {TOVREL_FIELD(reservedTail), 1, 506, -1, Rule::Reserved},
};

#undef TOVREL_FIELD

// A field added to the record without a rule, or a rule of the wrong size, stops the build.
constexpr bool rulesCoverTheRecord() {
    size_t next = 0;
    for (const FieldRule& f : kFieldRules) {
        if (f.offset != next) return false;
        next += f.width * f.count;
    }
    return next == sizeof(S_SAVE_RECORD);
}
static_assert(rulesCoverTheRecord(), "every byte of the save record has one rule");

const uint8_t* bytesOf(const S_SAVE_RECORD& r) {
    return reinterpret_cast<const uint8_t*>(&r);
}

int32_t entryAt(const S_SAVE_RECORD& r, const FieldRule& f, size_t i) {
    const uint8_t* at = bytesOf(r) + f.offset + i * f.width;
    if (f.width == 1) return *at;
    int32_t v;
    std::memcpy(&v, at, sizeof v);
    return v;
}

void setEntry(S_SAVE_RECORD& r, const FieldRule& f, size_t i, int32_t v) {
    uint8_t* at = reinterpret_cast<uint8_t*>(&r) + f.offset + i * f.width;
    if (f.width == 1) {
        *at = static_cast<uint8_t>(v);
    } else {
        std::memcpy(at, &v, sizeof v);
    }
}

const S_SAVE_RECORD& firstRunRecord() {
    static const S_SAVE_RECORD first = [] {
        S_SAVE_RECORD r;
        SaveRecordReader::firstRunValues(r);
        return r;
    }();
    return first;
}

bool owns(const S_SAVE_RECORD& r, int32_t character) {
    return character >= 0 && character < kOwnedCharSlots && r.charOwned[character] == 1;
}

bool keepsRule(const S_SAVE_RECORD& r, const FieldRule& f, int32_t v) {
    switch (f.rule) {
        case Rule::Counter:
            return v >= 0;
        case Rule::Switch:
        case Rule::Owned:
            return v == 0 || v == 1;
        case Rule::Starter:
            return v == 1;
        case Rule::Selected:
            return owns(r, v);
        case Rule::Reserved:
            return true;
    }
    return true;
}

int32_t safeValue(const S_SAVE_RECORD& r, const FieldRule& f, size_t i, int32_t v) {
    switch (f.rule) {
        case Rule::Owned:
            return v > 0 ? 1 : 0;
        case Rule::Selected:
            for (int32_t c = 0; c < kOwnedCharSlots; ++c)
                if (owns(r, c)) return c;
            return 0;
        default:
            return entryAt(firstRunRecord(), f, i);
    }
}

std::string entryName(const FieldRule& f, size_t i) {
    if (f.firstIndex < 0) return f.name;
    return std::string(f.name) + "[" + std::to_string(f.firstIndex + static_cast<int>(i)) + "]";
}

// The selected character is judged against the owned entries, so it comes after them.
template <typename Visit>
void forEachEntry(Visit visit) {
    for (bool selected : {false, true})
        for (const FieldRule& f : kFieldRules)
            if ((f.rule == Rule::Selected) == selected && f.rule != Rule::Reserved)
                for (size_t i = 0; i < f.count; ++i) visit(f, i);
}

// A record the game wrote has its reserved bytes at zero (a later build may have put a few to
// use); a reading with most of them set is noise, whatever its counters say. Only the first
// `used` bytes came from the file.
bool looksLikeNoise(const S_SAVE_RECORD& r, size_t used) {
    size_t present = 0;
    size_t set = 0;
    for (const FieldRule& f : kFieldRules) {
        if (f.rule != Rule::Reserved || f.offset >= used) continue;
        const size_t end = std::min(used, f.offset + f.count);
        present += end - f.offset;
        set += static_cast<size_t>(std::count_if(bytesOf(r) + f.offset, bytesOf(r) + end,
                                                 [](uint8_t b) { return b != 0; }));
    }
    return set * 2 > present;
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

int SaveRecordReader::oddFields(const S_SAVE_RECORD& r) {
    // Judged on a repaired copy, so a character owned only by a damaged entry still counts
    // as owned when the selection is looked at.
    S_SAVE_RECORD copy = r;
    return static_cast<int>(repair(copy).size());
}

bool SaveRecordReader::plausible(const S_SAVE_RECORD& r) {
    return oddFields(r) == 0;
}

std::vector<std::string> SaveRecordReader::repair(S_SAVE_RECORD& r) {
    std::vector<std::string> repaired;
    forEachEntry([&](const FieldRule& f, size_t i) {
        const int32_t v = entryAt(r, f, i);
        if (keepsRule(r, f, v)) return;
        setEntry(r, f, i, safeValue(r, f, i, v));
        repaired.push_back(entryName(f, i));
    });
    return repaired;
}

// [SECTION] Readings ------------------------------------------------------------------------------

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

SaveRecordReader::Verdict SaveRecordReader::decode(const uint8_t* data, size_t size,
                                                   S_SAVE_RECORD& out,
                                                   std::vector<std::string>* repaired) {
    if (repaired) repaired->clear();
    const size_t used = data ? std::min(size, sizeof(S_SAVE_RECORD)) : 0;
    // Some file systems leave a file of zero blocks after a crash: it holds no progress.
    if (std::all_of(data, data + used, [](uint8_t b) { return b == 0; })) {
        firstRunValues(out);
        return Verdict::FirstRun;
    }
    // The key has no zero byte, so at most one reading has its reserved bytes at zero.
    const S_SAVE_RECORD unscrambled = overlay(data, used, true);
    const S_SAVE_RECORD plain = overlay(data, used, false);
    const bool unscrambledIsRecord = !looksLikeNoise(unscrambled, used);
    const bool plainIsRecord = !looksLikeNoise(plain, used);
    if (unscrambledIsRecord && plausible(unscrambled)) {
        out = unscrambled;
        return Verdict::Scrambled;
    }
    if (plainIsRecord && plausible(plain)) {
        out = plain;
        return Verdict::Plain;
    }
    if (!unscrambledIsRecord && !plainIsRecord) {
        firstRunValues(out);
        return Verdict::Noise;
    }
    // Taking the record as it is would keep what no screen writes (and, read the other way
    // on the next launch, alternate between two records). Keep the reading that is a record
    // and give only its odd fields safe values.
    const bool takePlain =
        !unscrambledIsRecord || (plainIsRecord && oddFields(plain) < oddFields(unscrambled));
    out = takePlain ? plain : unscrambled;
    std::vector<std::string> names = repair(out);
    if (repaired) *repaired = std::move(names);
    return Verdict::Repaired;
}
