#pragma once

// How a Firestore operation fails: its task faults with a FirestoreException carrying one of the service's
// status codes and a message of the form "Firestore: what failed". Handles never throw from their builders
// or mutators; a misuse is kept in the handle and surfaces as the fault of the operation that runs it.

#include <stdexcept>
#include <string>
#include <string_view>

namespace Platform::Firebase::Firestore {

// The status codes of the cloud service (the numbering is the common RPC status numbering).
enum class ErrorCode {
    Ok = 0,
    Cancelled = 1,
    Unknown = 2,
    InvalidArgument = 3,
    DeadlineExceeded = 4,
    NotFound = 5,
    AlreadyExists = 6,
    PermissionDenied = 7,
    ResourceExhausted = 8,
    FailedPrecondition = 9,
    Aborted = 10,
    OutOfRange = 11,
    Unimplemented = 12,
    Internal = 13,
    Unavailable = 14,
    DataLoss = 15,
    Unauthenticated = 16,
};

// The code's name as written above ("InvalidArgument").
std::string_view ErrorCodeName(ErrorCode code);

class FirestoreException : public std::runtime_error {
public:
    FirestoreException(ErrorCode code, const std::string& message)
        : std::runtime_error(message)
        , code(code)
    {
    }

    ErrorCode Code() const { return code; }

private:
    ErrorCode code;
};

} // namespace Platform::Firebase::Firestore
