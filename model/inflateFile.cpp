/*
 * Inflates one zlib stream from a packed file into a plain file through the two 4096-byte buffers
 * of an inflateState. clearInflateFileState prepares the z_stream for inflateInit. inflateFile
 * then alternates inflateFillInput, inflate and inflateFlushOutput until the stream ends or status
 * becomes non-zero. It commits the plain file only when status is still 0.
 */
#include "model/inflateFile.h"

#include <cstring>

#include "model/recordReader.h"

inflateState* clearInflateFileState(inflateState* state)
{
    // Zero allocator fields make zlib use its own allocation. outputLimit is left untouched, so a
    // limit set earlier stays in force.
    std::memset(&state->stream, 0, sizeof state->stream);
    state->stream.zalloc = Z_NULL;
    state->stream.zfree = Z_NULL;
    state->stream.opaque = Z_NULL;
    state->input = nullptr;
    state->output = nullptr;
    state->status = 0;
    state->written = 0;
    return state;
}

int32_t inflateFillInput(inflateState* state)
{
    if (state->stream.avail_in == 0 && state->input) {
        std::size_t n = std::fread(state->inputBuffer, 1, sizeof state->inputBuffer, state->input);
        state->stream.next_in = state->inputBuffer;
        state->stream.avail_in = static_cast<uInt>(n);
    }
    return static_cast<int32_t>(state->stream.avail_in);
}

int32_t inflateFlushOutput(inflateState* state)
{
    const std::size_t filled = sizeof state->outputBuffer - state->stream.avail_out;
    if (filled == 0)
        return 0;
    // The limit is checked before anything is written, so the plain file never grows past
    // outputLimit.
    if (state->written + static_cast<int64_t>(filled) > state->outputLimit) {
        state->status = inflateTooLarge;
        return 0;
    }
    if (!state->output || std::fwrite(state->outputBuffer, 1, filled, state->output) != filled) {
        state->status = inflateFileError;
        return 0;
    }
    state->written += static_cast<int64_t>(filled);
    state->stream.next_out = state->outputBuffer;
    state->stream.avail_out = sizeof state->outputBuffer;
    return static_cast<int32_t>(filled);
}

int32_t inflateFile(inflateState* state, const std::string& packedPath, const std::string& plainPath)
{
    state->status = 0;
    state->written = 0;
    state->stream.avail_in = 0;
    state->stream.next_in = Z_NULL;
    state->stream.next_out = state->outputBuffer;
    state->stream.avail_out = sizeof state->outputBuffer;

    state->input = std::fopen(packedPath.c_str(), "rb");
    if (!state->input)
        return inflateNoInput;
    safeFileWriter plain;
    if (!plain.open(plainPath)) {
        std::fclose(state->input);
        state->input = nullptr;
        return inflateFileError;
    }
    state->output = plain.stream();

    int ret = inflateInit(&state->stream);
    if (ret != Z_OK) {
        state->status = ret;
    } else {
        bool outputWasFull = false;
        while (state->status == 0) {
            // zlib may hold output back when the buffer filled up; drain it before asking for input.
            if (!outputWasFull && inflateFillInput(state) == 0) {
                // With no input left and the output not full, the file ended before the stream
                // did. That gives Z_BUF_ERROR, or inflateFileError when the read itself failed.
                state->status = std::ferror(state->input) ? inflateFileError : Z_BUF_ERROR;
                break;
            }
            ret = inflate(&state->stream, Z_NO_FLUSH);
            outputWasFull = state->stream.avail_out == 0;
            // Here Z_BUF_ERROR only means no progress was possible this round; it does not stop
            // the loop.
            if (ret != Z_OK && ret != Z_STREAM_END && ret != Z_BUF_ERROR) {
                state->status = ret;
                break;
            }
            // A failed flush sets status, which ends the loop at its next test.
            inflateFlushOutput(state);
            if (ret == Z_STREAM_END)
                break;
        }
        inflateEnd(&state->stream);
    }

    std::fclose(state->input);
    state->input = nullptr;
    state->output = nullptr;
    if (state->status != 0) {
        plain.abandon();
        return state->status;
    }
    if (!plain.commit())
        state->status = inflateFileError;
    return state->status;
}
