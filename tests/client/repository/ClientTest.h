#pragma once

// ClientTest: the repository fixture of the database tests with what the client's data tests add: a fresh
// ZENTOR_HOME (the client's local files), the authentication stand-in on its own folder, the culture fixed
// to en-US, and a ClientRepository in the scene with a small picture table of registered sprites.

#include "tests/common/database/RepositoryTest.h"
#include "tests/support/PumpUntil.h"
#include "tests/support/TempHome.h"

#include "client/repository/ClientRepository.h"
#include "framework/utility/text/CultureText.h"
#include "platform/engine/GameObject.h"
#include "platform/firebase/auth/Auth.h"
#include "platform/ui/Sprite.h"

#include <memory>
#include <string>

class ClientTest : public RepositoryTest {
protected:
    using ClientRepository = ClientApp::Repository::ClientRepository;
    using NamedPicture = ClientApp::Repository::Pictures::NamedPicture;
    using SpriteRef = Platform::UI::SpriteRef;
    using Auth = Platform::Firebase::Auth::Auth;

    void SetUp() override
    {
        RepositoryTest::SetUp();
        home = std::make_unique<ZentorTests::TempHome>();
        Platform::Engine::Application::SetAppName("client");
        Auth::SetStorageRoot(home->Cloud());
        Auth::SetLatency(0);
        BrimwoodFramework::Utility::Text::CultureText::SetCurrentCulture("en-US");
    }
    void TearDown() override
    {
        RepositoryTest::TearDown();
        Auth::SetStorageRoot({});
        BrimwoodFramework::Utility::Text::CultureText::SetCurrentCulture("");
        home.reset();
    }

    // A registered sprite of that name, drawn as a plain square.
    static SpriteRef MakeSprite(const std::string& name)
    {
        auto sprite = Platform::UI::Sprite::FromSvg(name,
            "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"8\" height=\"8\"><rect width=\"8\" "
            "height=\"8\"/></svg>");
        Platform::UI::Sprites::Register(sprite);
        return sprite;
    }

    // The scene's repository with the football and tennis icons, the flags of "de" and "gb" and the Europe
    // picture.
    ClientRepository* AddRepository()
    {
        auto* repository = Platform::Engine::GameObject::Create("ClientRepository")->AddComponent<ClientRepository>();
        repository->SetServiceType(BrimwoodFramework::Services::Common::Domain::ServiceType::ClientRepository);
        football = MakeSprite("test/Football");
        tennis = MakeSprite("test/Tennis");
        flagDe = MakeSprite("test/de");
        flagGb = MakeSprite("test/gb");
        europe = MakeSprite("test/Europe");
        repository->iconsBySportType = { { Common::Dtos::SportType::Football, football },
            { Common::Dtos::SportType::Tennis, tennis } };
        repository->countryImages = { NamedPicture("de", "test/de"), NamedPicture("gb", "test/gb") };
        repository->regionImages = { NamedPicture("Europe", "test/Europe") };
        return repository;
    }

    // The path of one of the client's local files.
    static std::string LocalFile(std::string_view file)
    {
        return Platform::Engine::Application::persistentDataPath() + "/" + std::string(ClientRepository::MAIN_FOLDER) +
            "/" + std::string(file);
    }

    std::unique_ptr<ZentorTests::TempHome> home;
    SpriteRef football, tennis, flagDe, flagGb, europe;
};
