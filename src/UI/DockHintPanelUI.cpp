/*
 * Fills a tab-placed panel with a heading and wrapped text, and keeps it registered with the scene
 * from Awake to OnDestroy; the labels exist from construction, so SetText works before Awake.
 */
#include "UI/DockHintPanelUI.h"

#include "UI/TabPanelPlacement.h"

#include "Engine/Scene.h"

namespace Tolvaran::UI {

using namespace Engine;

DockHintPanelUI::DockHintPanelUI() {
    PlaceAsTabPanel(panel);
    // Comes after the placement call, so this is the size that stands.
    panel.size = {640.0f, 0.0f};
    heading = &panel.Add<Label>("heading");
    heading->color = {0.55f, 0.85f, 1.0f, 1.0f};
    body = &panel.Add<Label>("body");
    body->wrap = true;
    body->width = 620.0f;
    body->color = {0.82f, 0.85f, 0.9f, 1.0f};
}

void DockHintPanelUI::Awake() { GetScene().AddPanel(&panel); }

void DockHintPanelUI::OnDestroy() { GetScene().RemovePanel(&panel); }

void DockHintPanelUI::SetText(const std::string& headingText, const std::string& bodyText) {
    heading->text = headingText;
    body->text = bodyText;
}

}  // namespace Tolvaran::UI
