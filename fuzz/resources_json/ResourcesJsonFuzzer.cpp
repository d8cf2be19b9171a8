// A configuration asset from the data folder: any bytes give the parsed JSON or nothing (logged), never a
// crash or an exception.

#include "fuzz/FuzzSupport.h"
#include "platform/engine/Resources.h"

#include <cstdlib>

using Platform::Engine::Resources;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    ZentorFuzz::QuietLog();
    Resources::SetRoot(ZentorFuzz::ScratchFolder());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    ZentorFuzz::WriteScratch("Asset.json", ZentorFuzz::AsText(data, size));
    auto asset = Resources::LoadJson("Asset");
    // What loads is JSON that prints and reads back as itself.
    if (asset && nlohmann::json::parse(asset->dump()) != *asset) std::abort();
    return 0;
}
