// The link rows of a notification's payload: any text gets a scheme and a label without throwing.

#include "common/ui/pushnotifications/local/PayloadUrlText.h"
#include "fuzz/FuzzSupport.h"

using namespace Common::PushNotifications::Local;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    ZentorFuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    auto text = ZentorFuzz::AsText(data, size);
    std::string withScheme = EnsureUrlHasScheme(text);
    (void)GetDisplayUrl(text);
    (void)GetDisplayUrl(withScheme);
    return 0;
}
