// Fuzz target of the project loader: any bytes either load or fail cleanly; a loaded project survives
// update passes and writes a stream that reads back.
#include "TavikDiskProcedures.h"
#include "TavikProjectData.h"
#include "TavikProjectSession.h"
#include "TavikProjectTransfer.h"

#include <cstdint>
#include <cstdlib>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    tProjectSession session;
    tDiskProcedures disk(session.Objects, session.Scene, session.Camera);
    const bool loaded = disk.LoadProjectFromData(std::span<const uint8_t>(data, size), "fuzz input");
    if (!loaded) {
        if (disk.GetErrorMessage().empty()) std::abort();
        return 0;
    }
    // Long enough for every glide to end and every construction to see its final inputs.
    for (int pass = 0; pass < 24; ++pass) session.UpdatePass();
    const auto written = WriteProjectStream(session.Objects, session.Scene, session.Camera);
    size_t consumed = 0;
    const tProjectData again = ReadProjectStream(written, &consumed);
    if (consumed != written.size() || again.Objects.size() != session.Objects.GetObjects().size())
        std::abort();
    return 0;
}
