// The kit templates "qvga.dat" to "qvgo.dat" through the kit texture builder: the first 25 bytes
// are the club's kit record (pattern and colours), the rest the template file the pattern picks
// (also written as the plain template, the builder's fallback). The GL calls of the upload are
// stubbed out: the harness has no GL context and checks only the reading and recolouring.
#include <GL/gl.h>
#include <GL/glu.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>

#include "fuzz/fuzzSupport.h"
#include "gfx/gfkDrakt.h"
#include "model/lag.h"
#include "model/recordReader.h"

extern "C" {
void glGenTextures(GLsizei n, GLuint* textures)
{
    for (GLsizei i = 0; i < n; ++i)
        textures[i] = static_cast<GLuint>(i + 1);
}
void glDeleteTextures(GLsizei, const GLuint*) {}
void glBindTexture(GLenum, GLuint) {}
void glTexParameteri(GLenum, GLenum, GLint) {}
void glPixelStorei(GLenum, GLint) {}
void glTexEnvf(GLenum, GLenum, GLfloat) {}
void glTexImage2D(GLenum, GLint, GLint, GLsizei width, GLsizei height, GLint, GLenum, GLenum, const GLvoid* pixels)
{
    // The upload reads the whole image: touch its last byte so an image of the wrong size shows.
    const volatile uint8_t* p = static_cast<const uint8_t*>(pixels);
    (void)p[std::size_t(width) * height * 4 - 1];
}
GLint gluBuild2DMipmaps(GLenum, GLint, GLsizei width, GLsizei height, GLenum, GLenum, const void* pixels)
{
    const volatile uint8_t* p = static_cast<const uint8_t*>(pixels);
    (void)p[std::size_t(width) * height * 4 - 1];
    return 0;
}
}

namespace {

const std::size_t kitRecordBytes = 25;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    if (size < kitRecordBytes + 1)
        return 0;
    static const bool inFolder = [] {
        std::error_code failure;
        std::filesystem::current_path(fuzz::scratchFolder(), failure);
        return !failure;
    }();
    if (!inFolder)
        __builtin_trap();
    recordReader in(data, kitRecordBytes);
    drakt kit;
    kit.read(in);
    const bool mipmapped = data[kitRecordBytes] & 1;
    const uint8_t* file = data + kitRecordBytes + 1;
    const std::size_t fileSize = size - kitRecordBytes - 1;
    fuzz::writeScratchFile(gfkDrakt::templateFileName(1), file, fileSize);
    fuzz::writeScratchFile(gfkDrakt::templateFileName(gfkDrakt::templateOfPattern(kit.getPattern())), file,
                           fileSize);
    gfkDrakt built(&kit, false, mipmapped);
    fuzz::use(built.getLoadedTemplate());
    return 0;
}
