// Turns the bytes at the start of a save file into the record the game runs with. Pure: no
// files, no messages; AppManager::Load reads the file and says what happened. Whatever record
// it gives is plausible, so saving it and reading it back gives the same record again.
#pragma once

#include <cstddef>
#include <cstdint>

#include "app/AppManager.h"

class SaveRecordReader {
public:
    enum class Verdict {
        FirstRun,   // no data (an empty or all-zero file): the first-run record
        Scrambled,  // a record as the game writes it
        Plain,      // a record written without the scramble, taken as stored
        Repaired,   // neither reading was plausible; the counters that were not are reset
    };

    // Fills out from the first min(size, record size) bytes of data; record bytes beyond the
    // end of the data take their first-run values.
    static Verdict decode(const uint8_t* data, size_t size, S_SAVE_RECORD& out);
    static void firstRunValues(S_SAVE_RECORD& r);
    // The record's counters that can never be negative are not.
    static bool plausible(const S_SAVE_RECORD& r);
    static int oddFields(const S_SAVE_RECORD& r);  // counters, indexes, flags out of range
};
