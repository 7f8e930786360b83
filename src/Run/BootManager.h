#pragma once
#include <string>

#include "Engine/Component.h"

// The only component of the first scene: makes sure the run context exists, then moves on.
class BootManager : public Tolvaran::Engine::Component {
public:
    std::string mainMenuSceneName = "MainMenu";

    void Awake() override;
    void Start() override;
};
