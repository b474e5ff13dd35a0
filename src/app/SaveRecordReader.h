// Turns the bytes at the start of a save file into the record the game runs with. Pure: no
// files, no messages; AppManager::Load reads the file and says what happened. Whatever record
// it gives keeps every field rule, so saving it and reading it back gives the same record.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "app/AppManager.h"

class SaveRecordReader {
public:
    enum class Verdict {
        FirstRun,   // no data (an empty or all-zero file): the first-run record
        Scrambled,  // a record as the game writes it
        Plain,      // a record written without the scramble, taken as stored
        Repaired,   // a record holding values no screen writes; those took safe values
        Noise,      // neither reading looks like a record at all: the first-run record
    };

    // Fills out from the first min(size, record size) bytes of data; record bytes beyond the
    // end of the data take their first-run values. The names of the fields that were
    // repaired ("coinCount", "charOwned[4]") go to repaired when it is given.
    static Verdict decode(const uint8_t* data, size_t size, S_SAVE_RECORD& out,
                          std::vector<std::string>* repaired = nullptr);
    static void firstRunValues(S_SAVE_RECORD& r);
    // Every field the game reads holds a value some screen could have written.
    static bool plausible(const S_SAVE_RECORD& r);
    static int oddFields(const S_SAVE_RECORD& r);  // fields breaking their rule
    // Gives every odd field its safe value; the names of those it changed.
    static std::vector<std::string> repair(S_SAVE_RECORD& r);
};
