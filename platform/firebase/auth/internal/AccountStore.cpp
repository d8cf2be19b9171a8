/*
 * Keeps accounts and sessions in one SQLite file and checks passwords against Argon2id hashes.
 * Each operation that needs the file calls Open first, which connects once and makes the tables,
 * then runs one short-lived Statement. Input checks come before Open, so a malformed address or an
 * empty password costs neither file access nor hashing. A failed step leaves as AuthException; a
 * row that is not there is an empty optional for lookups but UserNotFound for a sign-in.
 */
#include "platform/firebase/auth/internal/AccountStore.h"

#include "platform/firebase/auth/Auth.h"
#include "platform/firebase/auth/AuthException.h"

#include <algorithm>
#include <filesystem>
#include <sodium.h>
#include <sqlite3.h>

namespace Platform::Firebase::Auth::Internal {

namespace {

constexpr std::size_t kMaxEmailLength = 254;
constexpr std::size_t kUidLength = 28;

[[noreturn]] void fail(AuthError code) { throw AuthException(code, AuthErrorMessage(code)); }

[[noreturn]] void storageFailure(sqlite3* db, const std::string& what)
{
    throw AuthException(AuthError::Failure, "Auth: " + what + ": " + (db ? sqlite3_errmsg(db) : "no database"));
}

std::string emailKey(std::string_view email)
{
    std::string key(email);
    std::transform(key.begin(), key.end(), key.begin(),
        [](unsigned char c) { return c >= 'A' && c <= 'Z' ? char(c + 32) : char(c); });
    return key;
}

std::string newUid()
{
    static constexpr char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::string uid(kUidLength, 'A');
    // The - 1 leaves out the terminating null: 62 characters, so indexes 0 to 61, drawn without
    // bias.
    for (auto& c : uid) c = alphabet[randombytes_uniform(sizeof alphabet - 1)];
    return uid;
}

// One prepared statement for one use.
class Statement {
public:
    Statement(sqlite3* db, const char* sql)
        : db(db)
    {
        if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK)
            storageFailure(db, "preparing a statement failed");
    }
    ~Statement() { sqlite3_finalize(statement); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // SQLITE_TRANSIENT makes SQLite copy the text, so a temporary such as emailKey(email) may end
    // before Step runs. Parameters count from 1, columns from 0.
    Statement& Bind(int index, std::string_view text)
    {
        // An empty view may have no data pointer, which SQLite would take for NULL.
        sqlite3_bind_text(
            statement, index, text.empty() ? "" : text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        return *this;
    }
    Statement& Bind(int index, int value)
    {
        sqlite3_bind_int(statement, index, value);
        return *this;
    }
    bool Step()
    {
        int rc = sqlite3_step(statement);
        if (rc == SQLITE_ROW) return true;
        if (rc == SQLITE_DONE) return false;
        // The low byte is the primary code: SQLITE_CONSTRAINT_UNIQUE is 2067, and 2067 & 0xff is
        // 19, SQLITE_CONSTRAINT.
        if ((rc & 0xff) == SQLITE_CONSTRAINT) fail(AuthError::EmailAlreadyInUse);
        storageFailure(db, "the accounts file could not be used");
    }
    std::string Text(int column)
    {
        auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column)))
                    : std::string();
    }
    int Int(int column) { return sqlite3_column_int(statement, column); }

private:
    sqlite3* db;
    sqlite3_stmt* statement { nullptr };
};

// Needs uid, email and anonymous as columns 0 to 2 and a Step that returned true; SignIn adds its
// hash as column 3 for that reason.
User userFrom(Statement& row)
{
    return User(row.Text(0), row.Text(1), row.Int(2) != 0 ? User::Kind::Anonymous : User::Kind::EmailAndPassword);
}

} // namespace

AccountStore::AccountStore(std::string filePath)
    : path(std::move(filePath))
{
}

AccountStore::~AccountStore()
{
    if (db) sqlite3_close_v2(db);
}

void AccountStore::Open()
{
    if (db) return;
    if (sodium_init() < 0) throw AuthException(AuthError::Failure, "Auth: the password library could not start");
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    sqlite3* handle = nullptr;
    if (sqlite3_open_v2(path.c_str(), &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
            nullptr) != SQLITE_OK) {
        // Copied before closing, because the message belongs to the handle; a failed open usually
        // still returns one that must be closed.
        std::string detail = handle ? sqlite3_errmsg(handle) : "out of memory";
        sqlite3_close_v2(handle);
        throw AuthException(AuthError::Failure, "Auth: cannot open the accounts file " + path + ": " + detail);
    }
    db = handle;
    // Set before the schema runs, so those statements too can wait (10000 ms) while another
    // process holds a lock.
    sqlite3_busy_timeout(db, 10000);
    const char* schema =
        "PRAGMA journal_mode=WAL;"
        "CREATE TABLE IF NOT EXISTS accounts(uid TEXT PRIMARY KEY, email_key TEXT UNIQUE, email TEXT NOT NULL,"
        " password_hash TEXT, anonymous INTEGER NOT NULL);"
        "CREATE TABLE IF NOT EXISTS sessions(app TEXT PRIMARY KEY, uid TEXT NOT NULL);";
    if (sqlite3_exec(db, schema, nullptr, nullptr, nullptr) != SQLITE_OK) {
        std::string detail = sqlite3_errmsg(db);
        sqlite3_close_v2(db);
        // Null again, so the next call retries instead of using a closed handle.
        db = nullptr;
        throw AuthException(AuthError::Failure, "Auth: cannot prepare the accounts file " + path + ": " + detail);
    }
}

AuthError AccountStore::CheckEmail(std::string_view email)
{
    if (email.empty()) return AuthError::MissingEmail;
    if (email.size() > kMaxEmailLength) return AuthError::InvalidEmail;
    auto at = email.find('@');
    if (at == std::string_view::npos || at == 0 || email.find('@', at + 1) != std::string_view::npos)
        return AuthError::InvalidEmail;
    // The byte is taken as unsigned: as a signed char, UTF-8 bytes from 0x80 up would be negative
    // and count as blanks.
    if (std::any_of(email.begin(), email.end(), [](unsigned char c) { return c <= ' ' || c == 0x7f; }))
        return AuthError::InvalidEmail;
    std::string_view domain = email.substr(at + 1);
    if (domain.empty() || domain.front() == '.' || domain.back() == '.' || domain.find('.') == std::string_view::npos ||
        domain.find("..") != std::string_view::npos)
        return AuthError::InvalidEmail;
    return AuthError::None;
}

User AccountStore::CreateAnonymous()
{
    Open();
    User user(newUid(), "", User::Kind::Anonymous);
    // email_key is NULL because UNIQUE lets many rows hold NULL; an empty text would admit one
    // anonymous account only.
    Statement(db, "INSERT INTO accounts(uid, email_key, email, password_hash, anonymous) VALUES(?, NULL, '', NULL, 1)")
        .Bind(1, user.Uid())
        .Step();
    return user;
}

User AccountStore::CreateWithPassword(std::string_view email, std::string_view password)
{
    if (auto error = CheckEmail(email); error != AuthError::None) fail(error);
    if (password.empty()) fail(AuthError::MissingPassword);
    if (password.size() < Auth::kMinPasswordLength) fail(AuthError::WeakPassword);
    Open();
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str_alg(hash, password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
            crypto_pwhash_MEMLIMIT_INTERACTIVE, crypto_pwhash_ALG_ARGON2ID13) != 0)
        throw AuthException(AuthError::Failure, "Auth: hashing the password ran out of memory");
    User user(newUid(), std::string(email), User::Kind::EmailAndPassword);
    // No lookup comes first: the UNIQUE email_key decides, so of two processes adding one address
    // the second gets EmailAlreadyInUse.
    Statement(db, "INSERT INTO accounts(uid, email_key, email, password_hash, anonymous) VALUES(?, ?, ?, ?, 0)")
        .Bind(1, user.Uid())
        .Bind(2, emailKey(email))
        .Bind(3, email)
        .Bind(4, hash)
        .Step();
    return user;
}

User AccountStore::SignIn(std::string_view email, std::string_view password)
{
    if (auto error = CheckEmail(email); error != AuthError::None) fail(error);
    if (password.empty()) fail(AuthError::MissingPassword);
    Open();
    Statement row(db, "SELECT uid, email, anonymous, password_hash FROM accounts WHERE email_key = ?");
    row.Bind(1, emailKey(email));
    if (!row.Step()) fail(AuthError::UserNotFound);
    std::string hash = row.Text(3);
    // Salt and cost are read from the stored hash, so accounts made with other limits still
    // verify.
    if (crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) != 0) fail(AuthError::WrongPassword);
    return userFrom(row);
}

std::optional<User> AccountStore::FindByUid(const std::string& uid)
{
    Open();
    Statement row(db, "SELECT uid, email, anonymous FROM accounts WHERE uid = ?");
    row.Bind(1, uid);
    if (!row.Step()) return std::nullopt;
    return userFrom(row);
}

void AccountStore::SaveSession(const std::string& app, const std::string& uid)
{
    Open();
    Statement(db, "INSERT INTO sessions(app, uid) VALUES(?, ?) ON CONFLICT(app) DO UPDATE SET uid = excluded.uid")
        .Bind(1, app)
        .Bind(2, uid)
        .Step();
}

void AccountStore::ClearSession(const std::string& app)
{
    Open();
    // Deleting a row that is not there also ends in SQLITE_DONE, so signing out twice is no error.
    Statement(db, "DELETE FROM sessions WHERE app = ?").Bind(1, app).Step();
}

std::optional<std::string> AccountStore::LoadSession(const std::string& app)
{
    Open();
    Statement row(db, "SELECT uid FROM sessions WHERE app = ?");
    row.Bind(1, app);
    if (!row.Step()) return std::nullopt;
    // Only the uid is returned; Auth::CurrentUser looks up the account and treats a missing one as
    // signed out.
    return row.Text(0);
}

} // namespace Platform::Firebase::Auth::Internal
