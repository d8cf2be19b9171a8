/*
 * Turns a status code into its enumerator's name through one switch, using no state and allocating
 * nothing.
 */
#include "platform/firebase/firestore/FirestoreException.h"

namespace Platform::Firebase::Firestore {

// The views point at string literals, which live as long as the program, so a caller may keep one
// without copying it.
std::string_view ErrorCodeName(ErrorCode code)
{
    switch (code) {
    case ErrorCode::Ok:
        return "Ok";
    case ErrorCode::Cancelled:
        return "Cancelled";
    case ErrorCode::Unknown:
        return "Unknown";
    case ErrorCode::InvalidArgument:
        return "InvalidArgument";
    case ErrorCode::DeadlineExceeded:
        return "DeadlineExceeded";
    case ErrorCode::NotFound:
        return "NotFound";
    case ErrorCode::AlreadyExists:
        return "AlreadyExists";
    case ErrorCode::PermissionDenied:
        return "PermissionDenied";
    case ErrorCode::ResourceExhausted:
        return "ResourceExhausted";
    case ErrorCode::FailedPrecondition:
        return "FailedPrecondition";
    case ErrorCode::Aborted:
        return "Aborted";
    case ErrorCode::OutOfRange:
        return "OutOfRange";
    case ErrorCode::Unimplemented:
        return "Unimplemented";
    case ErrorCode::Internal:
        return "Internal";
    case ErrorCode::Unavailable:
        return "Unavailable";
    case ErrorCode::DataLoss:
        return "DataLoss";
    case ErrorCode::Unauthenticated:
        return "Unauthenticated";
    }
    // Reached for a value that matches no enumerator, such as 17 cast to ErrorCode. With no
    // default label, compilers can warn when a new code lacks a case.
    return "Unknown";
}

} // namespace Platform::Firebase::Firestore
