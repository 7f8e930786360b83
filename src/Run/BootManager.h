#pragma once
#include <string>

#include "Engine/Component.h"

// The first scene's starter: makes sure the run context exists, then moves on to the main menu.
// The audio manager beside it binds to that context on its own when it wakes.
class BootManager : public Tolvaran::Engine::Component {
public:
    std::string mainMenuSceneName = "MainMenu";

    void Awake() override;
    void Start() override;
};
