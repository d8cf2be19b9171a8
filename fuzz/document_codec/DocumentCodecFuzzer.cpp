// The stored form of a document: any bytes either decode or fail with DataLoss (nothing else, and no
// undefined behaviour), and what decodes encodes to bytes that decode to the same encoding again.

#include "fuzz/FuzzSupport.h"
#include "platform/firebase/firestore/FirestoreException.h"
#include "platform/firebase/firestore/internal/DocumentCodec.h"

#include <cstdlib>

using namespace Platform::Firebase::Firestore;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    MapFieldValue fields;
    try {
        fields = Internal::DecodeFields(ZentorFuzz::AsText(data, size));
    } catch (const FirestoreException& e) {
        if (e.Code() != ErrorCode::DataLoss) std::abort();
        return 0;
    }
    // The decoder may accept shapes the encoder refuses (an empty field name, an array in an array); those
    // are refused as InvalidArgument, never by crashing.
    std::string encoded;
    try {
        encoded = Internal::EncodeFields(fields);
    } catch (const FirestoreException& e) {
        if (e.Code() != ErrorCode::InvalidArgument) std::abort();
        return 0;
    }
    // Compared as bytes, so NaN doubles compare equal to themselves.
    if (Internal::EncodeFields(Internal::DecodeFields(encoded)) != encoded) std::abort();
    return 0;
}
