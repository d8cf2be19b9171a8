/*
 * Shows one match in a row and tells whether that match fits a search text. ShowMatch keeps the
 * record, fills in the time and both teams, and goes on to the counts only when there are
 * predictions. MatchSearch reads the kept record later, so its answer belongs to the match shown
 * last. Labels and objects that aren't set are skipped, which lets a page leave out parts of the
 * row.
 */
#include "admin/screens/display/matches/AdminMatchRow.h"

#include "admin/controller/dtos/CompetitionAdminDto.h"
#include "admin/controller/dtos/PredictionAdminDto.h"
#include "admin/controller/dtos/TeamAdminDto.h"
#include "framework/utility/text/CultureText.h"

namespace AdminApp::Display::Matches {

using Common::Dtos::LockingType;
using Common::Dtos::WinStatus;
using Controller::Dtos::MatchAdminDto;
using Controller::Dtos::MatchAdminDtoRef;
using Controller::Dtos::TeamAdminDto;

namespace {

void SetText(const Platform::Engine::Ref<Platform::UI::Text>& label, const std::string& text)
{
    if (auto* target = label.Get()) target->SetText(text);
}

void SetActive(const Platform::Engine::Ref<Platform::Engine::GameObject>& object, bool active)
{
    if (auto* target = object.Get()) target->SetActive(active);
}

// Up to two letters: the first of the first two words, or the first two of a single word.
std::string Initials(const std::string& name)
{
    auto words = BrimwoodFramework::Utility::Text::CultureText::SearchWords(name);
    std::string initials;
    // Works on UTF-8: the lead byte tells how many bytes the letter takes, so 0xC3 gives 2 and the
    // letter is copied whole. The word must not be empty, because word[0] is read at once.
    auto firstLetter = [](std::string_view word) {
        std::size_t length = 1;
        auto lead = static_cast<unsigned char>(word[0]);
        if (lead >= 0xF0)
            length = 4;
        else if (lead >= 0xE0)
            length = 3;
        else if (lead >= 0xC0)
            length = 2;
        return std::string(word.substr(0, std::min(length, word.size())));
    };
    if (words.empty()) return initials;
    // The words "north" and "end" give "NE" and the single word "lions" gives "LI"; a single word
    // of one letter stays at one letter.
    initials = firstLetter(words[0]);
    if (words.size() > 1)
        initials += firstLetter(words[1]);
    else if (words[0].size() > initials.size())
        initials += firstLetter(words[0].substr(initials.size()));
    // Only ASCII letters are raised. The bytes of longer UTF-8 letters are 0x80 or above, so this
    // loop leaves them whole.
    for (auto& c : initials)
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    return initials;
}

void ShowTeam(const TeamAdminDto* team, Platform::UI::Image* image, Platform::UI::Text* name,
    Platform::UI::Text* initials)
{
    if (name) name->SetText(team ? team->Name() : std::string());
    // White undoes the clear colour that AddTeam gives the logo; without it the picture would stay
    // invisible.
    if (team && team->TeamIcon() && image) {
        image->SetSprite(team->TeamIcon());
        image->SetColor(Platform::Engine::Color::white);
    }
    if (initials) {
        // Read after the sprite is set, so a logo that has just arrived hides the initials.
        bool noPicture = image && !image->sprite();
        initials->gameObject()->SetActive(noPicture);
        if (noPicture) initials->SetText(team ? Initials(team->Name()) : std::string());
    }
}

} // namespace

bool AdminMatchRowBase::ShowMatch(MatchAdminDtoRef data)
{
    _data = std::move(data);
    // With a null record the row holds no match from here on, but its labels keep what they showed
    // before.
    if (!_data) return false;
    ShowTeam(_data->TeamOne().get(), teamOneImage.Get(), teamOneName.Get(), teamOneInitials.Get());
    ShowTeam(_data->TeamTwo().get(), teamTwoImage.Get(), teamTwoName.Get(), teamTwoInitials.Get());
    SetText(leftInfo, _data->LocalDateTime().ToString("HH:mm"));

    bool hasPredictions = _data->HasPredictions();
    SetActive(predictionsInfo, hasPredictions);
    // ShowCounts dereferences Predictions(), so it is called only once HasPredictions() is true.
    if (hasPredictions) ShowCounts(*_data);
    return hasPredictions;
}

// Undefined results are counted over all predictions together, wins and losses per tier. Three
// free predictions, one won and two undefined, show "U: 2", "W: 1" and "L: 0".
void AdminMatchRowBase::ShowCounts(const MatchAdminDto& match)
{
    const auto& predictions = *match.Predictions();
    int undefined = 0;
    for (const auto& prediction : predictions)
        if (prediction && prediction->Status() == WinStatus::Undefined) ++undefined;
    if (auto* label = undefinedPredictionsText.Get()) {
        label->gameObject()->SetActive(undefined > 0);
        if (undefined > 0) label->SetText("U: " + std::to_string(undefined));
    }
    // In rows made by BuildRow, `line` is the group around both the chip and the separator, so
    // this switches the two together.
    SetActive(line, undefined > 0);

    struct Tier {
        LockingType tier;
        const Platform::Engine::Ref<Platform::Engine::GameObject>& container;
        const Platform::Engine::Ref<Platform::UI::Text>& won;
        const Platform::Engine::Ref<Platform::UI::Text>& lost;
    };
    const Tier tiers[] = {
        { LockingType::Free, freePredictionsContainer, freePredictionsWonText, freePredictionsLostText },
        { LockingType::LockedWithAd, adsPredictionsContainer, adsPredictionsWonText, adsPredictionsLostText },
        { LockingType::LockedWithVip, vipPredictionsContainer, vipPredictionsWonText, vipPredictionsLostText },
    };
    for (const Tier& tier : tiers) {
        int count = 0;
        int won = 0;
        int lost = 0;
        for (const auto& prediction : predictions) {
            if (!prediction || prediction->LockingType() != tier.tier) continue;
            ++count;
            if (prediction->Status() == WinStatus::Win) ++won;
            if (prediction->Status() == WinStatus::Loss) ++lost;
        }
        // The count takes in every status, so a tier with only undefined predictions still shows,
        // with "W: 0" and "L: 0".
        SetActive(tier.container, count > 0);
        if (count == 0) continue;
        SetText(tier.won, "W: " + std::to_string(won));
        SetText(tier.lost, "L: " + std::to_string(lost));
    }
}

bool AdminMatchRowBase::MatchesSearch(const MatchAdminDto& match, const std::string& text)
{
    // A missing team, competition or country code is passed on as an empty view, so the call below
    // gets its four fields in any case.
    std::string_view one = match.TeamOne() ? std::string_view(match.TeamOne()->Name()) : std::string_view();
    std::string_view two = match.TeamTwo() ? std::string_view(match.TeamTwo()->Name()) : std::string_view();
    std::string_view competition;
    std::string_view code;
    if (const auto& league = match.Competition()) {
        competition = league->Name();
        if (league->CountryCode()) code = *league->CountryCode();
    }
    return BrimwoodFramework::Utility::Text::CultureText::MatchesEveryWord(text, { one, two, competition, code });
}

void AdminMatchRowBase::MatchSearch(const std::string& text)
{
    // Only the flag is set here; showing or hiding the row is left to the caller.
    _isStringMatch = !_data || MatchesSearch(*_data, text);
}

void AdminMatchRowBase::VisitReferences(Platform::Engine::ReferenceVisitor& visitor)
{
    // The base class has references of its own to visit. A Ref field added to this class needs a
    // line here as well, or the visitor won't see it.
    CustomButton::VisitReferences(visitor);
    visitor(leftInfo);
    visitor(teamOneImage);
    visitor(teamTwoImage);
    visitor(teamOneName);
    visitor(teamTwoName);
    visitor(teamOneInitials);
    visitor(teamTwoInitials);
    visitor(predictionsInfo);
    visitor(line);
    visitor(undefinedPredictionsText);
    visitor(freePredictionsContainer);
    visitor(freePredictionsWonText);
    visitor(freePredictionsLostText);
    visitor(adsPredictionsContainer);
    visitor(adsPredictionsWonText);
    visitor(adsPredictionsLostText);
    visitor(vipPredictionsContainer);
    visitor(vipPredictionsWonText);
    visitor(vipPredictionsLostText);
}

} // namespace AdminApp::Display::Matches
