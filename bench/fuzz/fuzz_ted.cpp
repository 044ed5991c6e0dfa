// A ".ted" companion of any bytes.
#include "FuzzSupport.h"

#include "testdata/TestData.h"

using namespace veltramo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    ensureApplication();
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const auto decoded = decodeTedFile(bytes);
    // An input shorter than kTedFileSize must be refused; any longer one must decode and encode
    // back to exactly its first kTedFileSize bytes.
    if (size < size_t(kTedFileSize)) {
        if (decoded)
            __builtin_trap();
        return 0;
    }
    if (!decoded || encodeTedFile(*decoded) != bytes.left(kTedFileSize))
        __builtin_trap();
    return 0;
}
