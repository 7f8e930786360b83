/*
 * Checks how the objectives and launch cards shrink when the side column runs short of room, and
 * who has the last word. SideCards loads a scene with just the two cards, both open. FoldForRoom
 * folds a card to its header, the objectives card also keeping its next goal, while a click on the
 * header folds or opens it by hand. Once the player has opened a card that way, FoldForRoom
 * returns false.
 */
#include <gtest/gtest.h>

#include <string>

#include "Engine/Host.h"
#include "Engine/Scene.h"
#include "UI/Launch/LaunchControlUI.h"
#include "UI/ObjectivesCardUI.h"
#include "UI/UiFixture.h"

using namespace Tolvaran;

namespace {

// The two cards of the side column with nothing built: every goal and every check still open.
struct SideCards {
    Engine::Host host{UI::Testing::QuietHost()};
    UI::ObjectivesCardUI* objectives = nullptr;
    UI::Launch::LaunchControlUI* launch = nullptr;

    SideCards() {
        // The callback fills both pointers when the scene loads, so they are null until LoadScene
        // has run it.
        host.scenes.Register("T", [this](Engine::Scene& s) {
            objectives = &s.CreateObject("Objectives").AddComponent<UI::ObjectivesCardUI>();
            launch = &s.CreateObject("Launch").AddComponent<UI::Launch::LaunchControlUI>();
        });
        host.scenes.LoadScene("T");
    }
    int ShownGoals() const {
        int shown = 0;
        for (const Engine::Label* line : objectives->lines) shown += line->visible;
        return shown;
    }
};

TEST(SideColumnCards, FoldToTheirHeaderAndTheNextGoalAndOpenAgainFromTheHeader) {
    SideCards cards;
    EXPECT_EQ(cards.ShownGoals(), 6);
    EXPECT_EQ(cards.objectives->header->text, "\u25BE Before the launch 0/6");
    EXPECT_EQ(cards.launch->header->text, "\u25BE Launch checks 0/4");

    ASSERT_TRUE(cards.objectives->FoldForRoom());
    ASSERT_TRUE(cards.launch->FoldForRoom());
    EXPECT_EQ(cards.objectives->header->text, "\u25B8 Before the launch 0/6");
    EXPECT_EQ(cards.ShownGoals(), 1) << "folded, the card keeps the next goal";
    EXPECT_TRUE(cards.objectives->lines[0]->visible);
    EXPECT_FALSE(cards.objectives->closeButton->visible);
    EXPECT_EQ(cards.launch->header->text, "\u25B8 Launch checks 0/4");
    EXPECT_FALSE(cards.launch->launchButton->visible);
    for (const Engine::Label* check : cards.launch->checkLabels) EXPECT_FALSE(check->visible);
    // The launch button is hidden while the card is folded, so the header's tooltip has to carry
    // the button's text.
    EXPECT_NE(cards.launch->header->tooltip.find(cards.launch->launchButton->tooltip), std::string::npos)
        << "the header tells what the first failing check is";

    // The player opens them from the header: the side column does not fold them again.
    cards.objectives->header->Click();
    cards.launch->header->Click();
    EXPECT_EQ(cards.ShownGoals(), 6);
    EXPECT_TRUE(cards.launch->launchButton->visible);
    EXPECT_FALSE(cards.objectives->FoldForRoom());
    EXPECT_FALSE(cards.launch->FoldForRoom());
    cards.objectives->header->Click();  // but the player may fold it again
    EXPECT_TRUE(cards.objectives->IsFolded());
}

}  // namespace
