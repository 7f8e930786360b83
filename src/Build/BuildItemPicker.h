#pragma once
#include <vector>

#include "Engine/Component.h"
#include "Engine/Widgets.h"

namespace Tolvaran::Build {

class BuildController;
struct BuildItemSO;

// A stop-gap palette until the build dock is in the scene: one button per catalogue item, in
// catalogue order, that makes it the active build item; the active one is highlighted.
class BuildItemPicker : public Engine::Component {
public:
    BuildController* build = nullptr;
    Engine::Panel panel;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void AddButton(const BuildItemSO* item);

    std::vector<std::pair<Engine::Button*, const BuildItemSO*>> _buttons;
    bool _registered = false;
};

}  // namespace Tolvaran::Build
