/*
 * Fills a panel with buttons that set the controller's active build item, then mirrors that choice
 * back as a highlight each update. The highlight is read from the controller, so changes made
 * elsewhere show too.
 */
#include "Build/BuildItemPicker.h"

#include "Build/BuildController.h"
#include "Engine/Host.h"
#include "Engine/Scene.h"

namespace Tolvaran::Build {

void BuildItemPicker::Start() {
    if (!build) {
        GetHost().log.Error("BuildItemPicker: build is not assigned.");
        return;
    }
    panel.title = "Build";
    panel.anchor = Engine::Anchor::Left;
    panel.offset = {8.0f, 0.0f};
    for (const auto& item : build->Catalogue().Items()) AddButton(item.get());
    // The null entry clears the active item, and is highlighted while none is active.
    AddButton(nullptr);
    GetScene().AddPanel(&panel);
    _registered = true;
}

void BuildItemPicker::AddButton(const BuildItemSO* item) {
    auto& button = panel.Add<Engine::Button>(item ? "pick_" + item->id : "pick_none");
    button.text = item ? (item->displayName.empty() ? item->id : item->displayName) : "None (C)";
    button.width = 150.0f;
    // Captures the raw item pointer, so the catalogue's items must outlive the buttons.
    button.onClick.Subscribe([this, item] { build->SetActiveBuildItem(item); });
    _buttons.emplace_back(&button, item);
}

void BuildItemPicker::Update() {
    if (!build) return;
    for (auto& [button, item] : _buttons) button->selected = item == build->ActiveBuildItem();
}

void BuildItemPicker::OnDestroy() {
    if (_registered) GetScene().RemovePanel(&panel);
    _registered = false;
}

}  // namespace Tolvaran::Build
