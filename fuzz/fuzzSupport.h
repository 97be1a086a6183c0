#pragma once
// What every harness shares: a scratch game folder in memory-backed storage where the bytes under
// test are written as the file a loader opens, so each loader runs exactly as the client runs it
// (by path, through its own checked reader).
#include <cstddef>
#include <cstdint>
#include <string>

class gameInfo;

namespace fuzz {

// Made once per process (under /dev/shm when there is one, else TMPDIR or /tmp) and removed at
// exit; ends with the path separator.
const std::string& scratchFolder();
// Writes the bytes as folder + name, replacing the file; aborts when it cannot, since a harness
// that silently tested a missing file would test nothing.
void writeScratchFile(const std::string& name, const uint8_t* data, std::size_t size);
// Removes everything inside the scratch folder (files and folders the code under test made).
void emptyScratchFolder();
// For a harness over several files: the input is a sequence of parts, each a 2-byte little-endian
// length and that many bytes (a length past the end takes what is left). Part n becomes the file
// names[n]; a file without a part is removed, so the loaders meet missing files too.
void writeScratchFiles(const uint8_t* data, std::size_t size, const char* const* names, std::size_t count);
// A game whose folder is the scratch folder, with the record-file paths built.
const gameInfo& scratchGame();

// Keeps a value the harness computes only to run the code that computes it.
void use(int64_t value);
void use(const std::string& text);

}  // namespace fuzz
