// Texture snapshots. Sections: the snapshot scope (what is set up and always undone), taking a picture,
// saving it, sizes and file names.

#include "common/ui/snapshot/TextureSnapshotManager.h"

#include "platform/engine/FileUtil.h"
#include "platform/engine/Log.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/Masks.h"
#include "platform/ui/UIObject.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <system_error>

namespace Common::TextureSnapshot {

using Platform::Engine::GameObject;
using Platform::Engine::Log;
using Platform::Engine::Object;
using Platform::Engine::Vector2;
using Platform::UI::RectTransform;

namespace {

// A float as the log shows sizes: the shortest text that reads back as the same number ("692", "691.5").
std::string FormatSize(float value)
{
    char buffer[64];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    // Should the buffer be too small, to_string still gives the log a number.
    return error == std::errc {} ? std::string(buffer, end) : std::to_string(value);
}

bool EndsWith(std::string_view text, std::string_view suffix)
{
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

// Matches control characters and those Windows forbids in file names, including both slashes,
// which would otherwise add a folder level. The parameter is unsigned so that the bytes of
// non-ASCII UTF-8 letters, 0x80 and up, do not turn negative and pass for control characters.
bool IsUnsafe(unsigned char c)
{
    if (c < 0x20 || c == 0x7F) return true;
    switch (c) {
    case '/':
    case '\\':
    case ':':
    case '*':
    case '?':
    case '"':
    case '<':
    case '>':
    case '|':
        return true;
    default:
        return false;
    }
}

// With both anchors on one point, the size delta is the rectangle's full size, whatever the size
// of its parent.
void PlaceCentred(RectTransform& rect, Vector2 size)
{
    rect.SetAnchors({ 0.5f, 0.5f }, { 0.5f, 0.5f });
    rect.SetPivot({ 0.5f, 0.5f });
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition({ 0, 0 });
    rect.SetLocalScale({ 1, 1, 1 });
}

} // namespace

// --- The snapshot scope

// Activates the camera and the canvas, and holds what one snapshot makes (the copy and the render texture).
// Its end undoes all of it, however the snapshot ends, so the next one finds an empty, inactive canvas.
struct TextureSnapshotManager::Snapshot {
    Snapshot(SnapshotCamera& camera, RectTransform& canvas)
        : camera(&camera)
        , canvas(&canvas)
    {
        camera.gameObject()->SetActive(true);
        canvas.gameObject()->SetActive(true);
    }
    // A copy would run the clean-up a second time.
    Snapshot(const Snapshot&) = delete;
    Snapshot& operator=(const Snapshot&) = delete;

    ~Snapshot()
    {
        // The camera and the active slot hold plain pointers to the render texture, so both are
        // cleared before the texture is destroyed.
        if (auto* c = camera.Get()) c->targetTexture = nullptr;
        RenderTexture::SetActive(nullptr);
        target.reset();
        if (auto* copy = clone.Get()) Object::Destroy(copy);
        if (auto* area = canvas.Get()) {
            GameObject* object = area->gameObject();
            while (object->childCount() > 0) Object::Destroy(object->GetChild(object->childCount() - 1));
            object->SetActive(false);
        }
        if (auto* c = camera.Get()) c->gameObject()->SetActive(false);
    }

    Platform::Engine::Ref<SnapshotCamera> camera;
    Platform::Engine::Ref<RectTransform> canvas;
    Platform::Engine::Ref<GameObject> clone;
    std::unique_ptr<RenderTexture> target;
};

void TextureSnapshotManager::Awake()
{
    Singleton::Awake();
    // The base Awake can leave this object destroyed; no children are made under it then.
    if (gameObject()->IsDestroyed()) return;
    EnsureSceneObjects();
}

void TextureSnapshotManager::EnsureSceneObjects()
{
    // Objects supplied by the scene are kept and only missing ones are made, inactive until a
    // snapshot needs them. Take calls this too, so objects lost since Awake are made again.
    if (!screenshotCanvas) {
        GameObject* canvasObject = Platform::UI::CreateUIObject("ScreenshotCanvas", gameObject());
        canvasObject->SetActive(false);
        screenshotCanvas = RectTransform::Of(canvasObject);
    }
    if (!screenshotCamera) {
        GameObject* cameraObject = GameObject::Create("ScreenshotCamera", gameObject());
        cameraObject->SetActive(false);
        screenshotCamera = cameraObject->AddComponent<SnapshotCamera>();
    }
    if (!screenshotCamera->canvas) screenshotCamera->canvas = screenshotCanvas;
}

// --- Taking a picture

std::unique_ptr<Texture2D> TextureSnapshotManager::Take(
    const GameObject& source, const Domain::SnapshotParams& params, Masks masks, TextureFormat format)
{
    EnsureSceneObjects();
    RectTransform* sourceRect = RectTransform::Of(&source);
    // Only an object with a UI rectangle can be pictured; Save turns the null into a failure.
    if (!sourceRect) return nullptr;
    // The source may have been built this frame; its size is only right once the layout has run.
    Platform::UI::Canvas::ForceUpdateCanvases();
    Vector2 size = sourceRect->rect().size();

    // From here on, each return, including the null one for an empty size, runs the scope's
    // clean-up.
    Snapshot shot(*screenshotCamera, *screenshotCanvas);
    GameObject* copy = GameObject::Instantiate(source, screenshotCanvas->gameObject());
    shot.clone = copy;
    copy->SetName(ClonedContentName);
    // Only the copy's masks are switched off, so content they would cut away is drawn while the
    // source on screen stays as it is. Masks on inactive children are included.
    if (masks == Masks::Disable) {
        for (auto* mask : copy->GetComponentsInChildren<Platform::UI::Mask>(true))
            if (mask->enabled()) mask->SetEnabled(false);
        for (auto* mask : copy->GetComponentsInChildren<Platform::UI::RectMask2D>(true))
            if (mask->enabled()) mask->SetEnabled(false);
    }
    RectTransform* copyRect = RectTransform::Of(copy);
    // The size measured on the source is set explicitly, because a rectangle that stretches with
    // its parent would take another size under the canvas. The layout is then rebuilt for that
    // size.
    PlaceCentred(*copyRect, size);
    Platform::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(*copyRect);

    Vector2 margins = params.Margins.value_or(Vector2::zero);
    Size texture = TextureSize(size, margins, SystemInfo::maxTextureSize());
    Log::Info("Adjusted RenderTexture dimensions: Width=" + FormatSize(texture.Width) +
        ", Height=" + FormatSize(texture.Height));

    // The camera frames the canvas exactly, so the canvas covers the copy and its margins in canvas units and
    // the texture's pixels are spread over it (fewer of them when the picture was scaled down).
    PlaceCentred(*screenshotCanvas, { size.x + 2 * margins.x, size.y + 2 * margins.y });
    SnapshotCamera& camera = *screenshotCamera;
    camera.backgroundColor =
        params.BackgroundColor ? params.BackgroundColor->ToColor() : Platform::Engine::Color::clear;
    camera.canvas = screenshotCanvas;

    // Fractions are cut off, so 691.5 becomes 691 pixels. A side below one pixel ends the snapshot
    // with null before any texture is made.
    int width = int(texture.Width), height = int(texture.Height);
    if (width < 1 || height < 1) return nullptr;
    shot.target = std::make_unique<RenderTexture>(width, height, 24);
    camera.targetTexture = shot.target.get();
    // ReadPixels takes its source from the active slot. As the result below has the same width and
    // height, it gets an exact clone.
    RenderTexture::SetActive(shot.target.get());
    camera.Render();

    auto result = std::make_unique<Texture2D>(width, height, format, false);
    result->ReadPixels();
    result->Apply();
    // The result has its own pixels, so it outlives the render texture that the scope destroys on
    // return.
    return result;
}

std::unique_ptr<Texture2D> TextureSnapshotManager::GetTicketTexture(
    const Tickets::TicketDisplay& ticket, const Domain::SnapshotParams& params)
{
    // RGB24 makes Apply lay the ticket on black, so this picture has no transparency, whereas
    // SaveTicketLocally asks for RGBA32 and keeps it.
    return Take(*ticket.gameObject(), params, Masks::Disable, TextureFormat::RGB24);
}

// --- Saving

TextureSnapshotManager::Result<std::string> TextureSnapshotManager::SaveTicketLocally(
    const Tickets::TicketDisplay& ticket, const Domain::SnapshotParams& params)
{
    return Save("SaveTicketLocally", *ticket.gameObject(), params, Masks::Disable, TextureFormat::RGBA32,
        TicketFileName(DateTime::Now(), ticket.TicketName(), ticket.TicketId()));
}

TextureSnapshotManager::Result<std::string> TextureSnapshotManager::SaveObjectAsImage(
    const GameObject* source, const Domain::SnapshotParams& params)
{
    // A null source counts as success with an empty path, so a successful result alone does not
    // mean that a file was written.
    if (!source) return Result<>::Success(std::string());
    return Save("SaveObjectAsImage", *source, params, Masks::Keep, TextureFormat::RGBAFloat,
        ObjectFileName(DateTime::Now(), source->name(), params.FileName));
}

TextureSnapshotManager::Result<std::string> TextureSnapshotManager::Save(const char* operation,
    const GameObject& source, const Domain::SnapshotParams& params, Masks masks, TextureFormat format,
    const std::string& fileName)
{
    // Logs the failure and returns it with the same title, which names the operation, as in
    // "SaveTicketLocally had an exception."
    auto fail = [operation](const std::string& reason) {
        std::string title = std::string(operation) + " had an exception.";
        Log::Error(title + " " + reason);
        return Result<>::Failure<std::string>(BrimwoodFramework::Utility::Functional::Primitives::Error(title, reason));
    };

    std::unique_ptr<Texture2D> texture = Take(source, params, masks, format);
    if (!texture) return fail("The object '" + source.name() + "' has no size to draw.");
    if (params.FolderPath.empty()) return fail("The folder path is empty.");
    std::error_code error;
    // With the error code argument a failure is reported rather than thrown, and a folder that
    // already exists is no error.
    std::filesystem::create_directories(params.FolderPath, error);
    if (error) return fail("Could not create the folder " + params.FolderPath + ": " + error.message());

    // Both callers build fileName with functions that replace slashes and colons. This matters
    // here, since joining an absolute path would discard the folder.
    std::string path = (std::filesystem::path(params.FolderPath) / fileName).string();
    auto png = texture->EncodeToPNG();
    if (!png) return fail(png.Error());
    const auto& bytes = png.Value();
    // The call returns a reason on failure and nothing on success, so a set value means the write
    // failed.
    if (auto failed = Platform::Engine::WriteFileAtomic(
            path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size())))
        return fail(*failed);
    Log::Info("Screenshot saved to: " + params.FolderPath);
    // The caller gets the full path of the file, while the log names only the folder.
    return Result<>::Success(std::move(path));
}

// --- Sizes and file names

TextureSnapshotManager::Size TextureSnapshotManager::TextureSize(
    Vector2 objectSize, Vector2 margins, int maxTextureSize)
{
    float width = objectSize.x + 2 * margins.x;
    float height = objectSize.y + 2 * margins.y;
    // The negated comparison also catches NaN. Margins negative enough to use up the object end at
    // 0 as well, and Take then returns null.
    if (!(width > 0)) width = 0;
    if (!(height > 0)) height = 0;
    float limit = float(std::max(maxTextureSize, 1));
    if (width > limit || height > limit) {
        // One scale for both sides keeps the proportions: 3000 x 1000 with a limit of 2048 becomes
        // 2048 x 683. Rounding up could pass the limit by one through float error, which the min
        // prevents. Sizes within the limit keep their fractions.
        float scale = limit / std::max(width, height);
        width = std::min(std::ceil(width * scale), limit);
        height = std::min(std::ceil(height * scale), limit);
    }
    return { width, height };
}

std::string TextureSnapshotManager::SafeFileNamePart(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        // A run of two or more dots becomes a single underscore, so "a...b" gives "a_b", while the
        // lone dot in "photo.png" stays.
        if (c == '.' && i + 1 < text.size() && text[i + 1] == '.') {
            while (i + 1 < text.size() && text[i + 1] == '.') ++i;
            out += '_';
        } else {
            out += IsUnsafe(c) ? '_' : char(c);
        }
    }
    return out;
}

std::string TextureSnapshotManager::TicketFileName(
    const DateTime& now, std::string_view ticketName, std::string_view ticketId)
{
    // The name "Win/Lose" with the id "42" gives the date followed by "-Win_Lose-42.png". Saving
    // the same ticket again on the same day leads to the same file name.
    return now.ToString("dd-MMM-yyyy") + "-" + SafeFileNamePart(ticketName) + "-" + SafeFileNamePart(ticketId) + ".png";
}

std::string TextureSnapshotManager::ObjectFileName(
    const DateTime& now, std::string_view objectName, std::string_view fileName)
{
    // The time down to the second keeps repeated saves of one object apart, unless they fall
    // within the same second.
    if (fileName.empty()) return now.ToString("dd-MMM-yyyy-HH-mm-ss") + "-" + SafeFileNamePart(objectName) + ".png";
    std::string name = SafeFileNamePart(fileName);
    // A name of nothing but a dot would give "..png"; it becomes a plain name instead.
    if (name == ".") name = "_";
    // The data is PNG whatever the given name says, so "a.jpg" becomes "a.jpg.png" and "a.png"
    // stays as it is.
    if (!EndsWith(name, ".png")) name += ".png";
    return name;
}

} // namespace Common::TextureSnapshot
