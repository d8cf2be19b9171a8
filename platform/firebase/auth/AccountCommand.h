#pragma once

// The operator's command that adds an e-mail and password account, for a program's command line to run:
//
//   E-mail: editor@example.com
//   Password:                (typed without echo when the input is a terminal)
//   Repeat password:
//   Editor account created for editor@example.com.
//
// The passwords are read straight from `inputFd` (echo switched off on a terminal and restored afterwards,
// also when reading fails), compared, handed to Auth::CreateAccount and wiped from memory; they are never
// written to `outputFd`. Returns the process exit code: 0 when the account was made, 1 otherwise (with the
// reason on `outputFd`).

#include <optional>
#include <string>
#include <string_view>

namespace Platform::Firebase::Auth {

class Auth;

// With `email` given (a program's command line named it) the e-mail prompt is skipped.
int RunCreateAccountCommand(Auth& auth, int inputFd, int outputFd, std::optional<std::string> email = std::nullopt);

// One secret line from `inputFd` after `prompt` on `outputFd` (echo off on a terminal, restored afterwards);
// nothing at the end of the input. Wipe it with WipeSecret when done.
std::optional<std::string> ReadSecretLine(int inputFd, int outputFd, std::string_view prompt);
void WipeSecret(std::optional<std::string>& secret);

} // namespace Platform::Firebase::Auth
