/*
 * Moves team logos from the network to disk and from disk into sprites. The bulk download walks
 * its addresses in order, and for each one derives a file name, skips a file that exists, fetches
 * and decodes the picture, and writes it as PNG. Loading a match goes the other way: it looks for
 * a file named after the team id, decodes it and sets the team's icon. The two halves share no
 * memory, only the sport's images folder and the decoder.
 */
#include "admin/controller/localmemory/ImagesUtility.h"

#include "admin/controller/AdminController.h"
#include "admin/controller/dtos/MatchAdminDto.h"
#include "admin/controller/dtos/TeamAdminDto.h"
#include "admin/controller/localmemory/LocalMemoryUtils.h"
#include "platform/engine/FileUtil.h"
#include "platform/engine/Log.h"
#include "platform/http/HttpClient.h"
#include "platform/http/Redaction.h"
#include "platform/render/ImageCodec.h"

#include <filesystem>
#include <span>

namespace AdminApp::Controller::LocalMemory {

namespace {

namespace fs = std::filesystem;
using BrimwoodFramework::Utility::Functional::Primitives::Error;
using BrimwoodFramework::Utility::Functional::Result::Result;
using Platform::Engine::Log;
using Platform::Render::Image;
using Platform::Render::RenderResult;

// The format is found by trying the decoders on the content, not from a file name or header. When
// both refuse the bytes, the PNG decoder's error is the one reported, even for a damaged JPEG.
RenderResult<Image> decodeLogo(const std::string& bytes)
{
    std::span<const std::uint8_t> data(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    auto png = Platform::Render::DecodePng(data);
    if (png) return png;
    auto jpeg = Platform::Render::DecodeJpeg(data);
    if (jpeg) return jpeg;
    return Platform::Render::RenderError { png.Error() };
}

// One address of a bulk download: stored, skipped or logged, never thrown.
Platform::Tasks::Task<void> storeLogo(const fs::path& folder, std::size_t index, const std::string& url,
    Platform::Tasks::CancellationToken token)
{
    bool blank = url.find_first_not_of(" \t\r\n") == std::string::npos;
    if (blank) {
        // The index is logged because a blank address has nothing else to identify it by.
        Log::Warning("Skipped empty or invalid URL at index " + std::to_string(index) + ".");
        co_return;
    }
    auto name = LocalMemoryUtils::FileNameOf(url);
    if (name.Error) {
        Log::Error("Error in image processing: " + *name.Error);
        co_return;
    }
    if (!name.FileName) {
        Log::Warning("Skipped URL with no valid file name: " + Platform::Http::RedactUrl(url));
        co_return;
    }
    fs::path file = folder / *name.FileName;
    std::error_code error;
    // The file name is the only key, so two addresses ending in the same segment share one file
    // and the first one stored is kept. If the check itself fails, exists returns false and the
    // download goes ahead.
    if (fs::exists(file, error)) co_return;
    auto image = co_await ImagesUtility::DownloadImageAsync(url, token);
    // DownloadImageAsync has already logged the reason, so a second entry here would only repeat
    // it.
    if (image.IsFailure()) co_return;
    // Cancellation may arrive while the picture is being fetched or decoded; testing again here
    // keeps such a picture from being written.
    if (token.IsCancellationRequested()) {
        Log::Error("Error in image processing: The operation was canceled.");
        co_return;
    }
    auto written = Platform::Render::WritePngFile(*image.Value(), file.string());
    if (!written) Log::Error("Error in image processing: " + written.Error());
}

} // namespace

Platform::Tasks::Task<void> ImagesUtility::DownloadBulkImagesAsync(Common::Dtos::SportType sportType,
    std::vector<std::string> imagesUrls, Platform::Tasks::CancellationToken cancellationToken)
{
    // Leaving before the folder check means an empty list creates no folder.
    if (imagesUrls.empty()) co_return;
    fs::path folder = LocalMemoryUtils::ImagesFolder(sportType);
    std::error_code error;
    if (!fs::is_directory(folder, error)) {
        // Missing parent folders are created too. On an error nothing could be written, so the
        // whole download ends before any address is fetched.
        fs::create_directories(folder, error);
        if (error) {
            Log::Error("Error in image processing: " + error.message());
            co_return;
        }
        Log::Info("Directory created at: " + folder.string());
    }
    // storeLogo takes references to the folder and the address, which live in this coroutine's
    // frame; awaiting each call keeps them valid. It also lets an address repeated later in the
    // list find the file written earlier and skip its download.
    for (std::size_t index = 0; index < imagesUrls.size(); ++index) co_await storeLogo(folder, index, imagesUrls[index], cancellationToken);
}

Platform::Tasks::Task<Result<std::shared_ptr<Image>>> ImagesUtility::DownloadImageAsync(
    std::string url, Platform::Tasks::CancellationToken token)
{
    using Outcome = Result<std::shared_ptr<Image>>;
    // Declared outside the try so that a refused response, an undecodable picture and an exception
    // all reach the single log entry at the end.
    std::string failure;
    try {
        auto request = Platform::Http::HttpRequest::Get(url).WithTimeout(LogoTimeoutSeconds);
        request.MaxResponseBytes = MaxLogoBytes;
        auto response = co_await Platform::Http::HttpClient::SendAsync(std::move(request), token);
        if (response.IsSuccess()) {
            auto image = decodeLogo(response.Body);
            // Success is the one exit that bypasses the error log below.
            if (image) co_return Outcome(std::make_shared<Image>(std::move(image).Value()));
            failure = "Failed to download image: " + image.Error();
        } else {
            failure = "Failed to download image: " + response.Error;
        }
    } catch (const std::exception& e) {
        failure = e.what();
    }
    Log::Error("Image failed. Url: " + Platform::Http::RedactUrl(url) + ". " + failure);
    co_return Outcome::Failure(Error(failure, std::nullopt));
}

Platform::Tasks::Task<void> ImagesUtility::LoadMatchImagesAsync(Common::Dtos::SportType type, Dtos::MatchAdminDtoRef match,
    bool forceFetchImage, Platform::Tasks::CancellationToken token)
{
    (void)token;
    if (!match || !match->TeamOne() || !match->TeamTwo()) co_return;
    // The braces copy both handles, so each team stays alive across the co_await even if the match
    // is given other teams meanwhile.
    for (const Dtos::TeamAdminDtoRef& team : { match->TeamOne(), match->TeamTwo() }) {
        if (team->TeamIcon() && !forceFetchImage) continue;
        auto icon = co_await GetTeamIcon(type, team->Id());
        // Any failure of GetTeamIcon leads to the sport's icon. With a forced load this also
        // replaces an icon the team already had when its file is gone or unreadable.
        team->UpdateTeamIcon(icon.IsSuccess() ? icon.Value() : AdminController::Instance()->SpriteBySportType(type));
    }
}

Platform::Tasks::Task<Result<Platform::UI::SpriteRef>> ImagesUtility::GetTeamIcon(
    Common::Dtos::SportType type, std::string teamId)
{
    using Outcome = Result<Platform::UI::SpriteRef>;
    if (teamId.empty()) co_return Outcome::Failure(Error("Team id is empty", std::nullopt));
    // The id becomes part of a path below, so it is checked before the path is built.
    if (!LocalMemoryUtils::IsSafeFileStem(teamId))
        co_return Outcome::Failure(Error("Team id is not a file name", std::nullopt));
    // The extension is fixed, so a stored logo is found when its address ended in the team id plus
    // .png, such as 42.png for team 42.
    fs::path file = fs::path(LocalMemoryUtils::ImagesFolder(type)) / (teamId + ".png");
    std::error_code error;
    if (!fs::is_regular_file(file, error)) co_return Outcome::Failure(Error("File does not exists", std::nullopt));
    auto bytes = Platform::Engine::ReadFile(file.string());
    if (!bytes) {
        Log::Error("Error loading image: the file could not be read.");
        co_return Outcome::Failure(Error("Exception found.", "The file could not be read."));
    }
    auto image = decodeLogo(*bytes);
    if (!image) {
        Log::Error("Failed to load texture from image data.");
        co_return Outcome::Failure(Error("Fail to load image", std::nullopt));
    }
    co_return Outcome(Platform::UI::Sprite::FromImage(teamId, std::move(image).Value()));
}

} // namespace AdminApp::Controller::LocalMemory
