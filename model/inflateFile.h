#pragma once
// Inflates a downloaded ".ZM" part (one zlib stream) into its plain ".RFC" file, file to file
// through two fixed buffers. The plain file is written under a temporary name and replaces the
// old one only when the whole stream inflated, so a failed inflation leaves the old file as it was.

#include <cstdint>
#include <cstdio>
#include <string>

#include <zlib.h>

// Results of inflateFile besides zlib's own codes (Z_DATA_ERROR -3 for a corrupt stream,
// Z_BUF_ERROR -5 for a missing, empty or truncated one).
const int32_t inflateOk = 0;
const int32_t inflateFileError = -1;     // the plain file could not be created or written, or a read failed
const int32_t inflateNoInput = -7;       // the ".ZM" file could not be opened
const int32_t inflateTooLarge = -8;      // the stream inflates past outputLimit

// No part of the game comes near this; a stream that inflates further is taken as hostile.
const int64_t defaultInflateOutputLimit = int64_t(512) * 1024 * 1024;

struct inflateState {
    z_stream stream;
    std::FILE* input = nullptr;
    std::FILE* output = nullptr;
    int32_t status = 0;
    int64_t written = 0;
    int64_t outputLimit = defaultInflateOutputLimit;
    unsigned char inputBuffer[4096];
    unsigned char outputBuffer[4096];
};

inflateState* clearInflateFileState(inflateState* state);
int32_t inflateFile(inflateState* state, const std::string& packedPath, const std::string& plainPath);
// Refills the input buffer when it is used up; the number of input bytes available.
int32_t inflateFillInput(inflateState* state);
// Writes what the output buffer holds; the number of bytes written (0 when it was empty or the
// write failed, which sets status).
int32_t inflateFlushOutput(inflateState* state);
