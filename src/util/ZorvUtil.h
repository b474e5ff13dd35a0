// Static helpers shared across the game that belong to no screen: the draw-without-replacement
// shuffle built on the game's generator (and, beside it, the file, scramble and audio helpers).
// No state of its own; nothing here draws or touches the scene graph.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class ZorvUtil {
public:
    // Writes a random permutation of src's first count elements into dst, reseeding the generator
    // with seedOffset plus the wall clock first. src is consumed (left scrambled). dst must hold
    // count elements; a count of 0 or less touches neither array. Defined beside the generator
    // (quiz/Random.cpp).
    static void mixArray(int32_t* src, int32_t* dst, int32_t count, int32_t seedOffset);

    // --- Files in the writable directory and the save scramble ---------------------------
    // Reads the whole file <writable dir><name> into a new[]-allocated buffer the caller
    // delete[]s. On any failure *buffer is null and *size 0; null out-arguments: does nothing.
    static void LoadFile(const std::string& name, uint8_t** buffer, int64_t* size);
    // What ReadFileHead found under a name.
    enum class ReadResult { Read, Missing, Unreadable };
    // Reads at most maxBytes from the start of <writable dir><name> into out and gives the
    // file's whole length in *fileSize, so a longer file is noticed without being read.
    // Unreadable: something is there (a directory, a file without permission, a read error;
    // errno says which) and out is empty.
    static ReadResult ReadFileHead(const std::string& name, int64_t maxBytes,
                                   std::vector<uint8_t>& out, int64_t* fileSize);
    // Writes <writable dir><name> whole: a temporary file of this process's own beside it is
    // written, flushed to disk and renamed over the old one, so a crash, or a second copy of
    // the game saving at the same moment, leaves an old or a new file, never a torn one.
    // False (the old file untouched, errno telling why) when anything fails.
    static bool SaveFile(const std::string& name, const uint8_t* data, int64_t length);
    // Renames <writable dir><name> to <name>.<tag> (.<tag>.2, .<tag>.3, ... when that is
    // taken, so nothing kept earlier is replaced). The new name, or "" (errno telling why) if
    // it did not move.
    static std::string MoveAside(const std::string& name, const std::string& tag);
    // Deletes the temporary files of SaveFile for name left by processes no longer running.
    static void RemoveStaleTemps(const std::string& name);
    // Exclusive-or with the save format's fixed four-byte key repeated from byte 0; applying
    // it twice restores the data.
    static void SimpleEncrypt(uint8_t* buffer, int64_t length);
    // Fault injection for tests: from now on SaveFile's writes stop after `bytes` bytes as if
    // the disk were full. A negative value switches the fault off.
    static void SetWriteFaultAfter(int64_t bytes);
    // Fault injection for tests: from now on MoveAside's rename fails with errno `error` (EIO,
    // say) and moves nothing. 0 switches the fault off.
    static void SetMoveAsideFault(int error);

    // --- Audio on the engine's player (paths: assets root + folder + file) ---------------
    // Nothing when not enabled or when music is already playing (switching tracks needs
    // StopBGM first).
    static void StartBGM(const std::string& folder, const std::string& file, bool enabled,
                         bool loop);
    static void StopBGM();  // if music is playing; its data stays loaded
    static void PreLoadEff(const std::string& folder, const std::string& file, bool load);
    // The player's effect id; all bits set when not enabled (nothing played).
    static uint32_t PlayEffFile(const std::string& folder, const std::string& file, bool enabled,
                                bool loop);
    static void StopEffAll();
    static void Vibrate(int32_t milliseconds, bool enabled);  // asks the host when enabled
};
