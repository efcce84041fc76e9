/*
 * Plays the merge screen with the pointer: buying and cracking eggs, merging, moving and trashing
 * ants, buying cells and raising the egg level. Board reads the cells on the screen and Saved
 * reads the swarm service, both in the same encoding, so one expected Row can be held against
 * either. The fixture's constructor makes sure that the screen list has a rank-up entry before a
 * test launches the game. Tests put ants and currency in after Launch and then call Open, since
 * Screen and the helpers built on it need the merge screen in the stack.
 */
#include <fstream>
#include <sstream>

#include "engine/scene/SceneManager.h"
#include "gameplay/progression/ICurrencyService.h"
#include "gameplay/swarm/VirtualJoystick.h"
#include "playtest/Pointer.h"
#include "support/GameTest.h"
#include "ui/screens/hud/MainMenuScreen.h"
#include "ui/screens/merge/MergeScreen.h"
#include "ui/screenstack/Toast.h"

namespace {

using Korvane::UIDomain::Abstraction::IScreenStack;
using Services::Abstraction::ICurrencyService;
using Services::Abstraction::Swarm::ISwarmService;
using UI::Screen::Merge::GridItem;
using UI::Screen::Merge::MergeScreen;
using UI::Screen::Merge::SwarmItem;

/// Stands for the rank-up screen where the game has none yet: only its name matters here.
class RankUpStandIn final : public Korvane::UIDomain::Core::BaseScreenItem {
public:
    static void Describe(TypeBuilder<RankUpStandIn>& /*type*/) {}
    std::string_view ScreenName() const override { return MergeScreen::RANK_UP_SCREEN_NAME; }
};

class MergeScreenTest : public GameTest {
protected:
    MergeScreenTest() {
        // Registered before the launch, so that the template written below can name the type as a
        // component.
        Engine::RegisterTypes<RankUpStandIn>();
        std::ifstream file(ContentFolder() / "resources/UIMainConfig.json");
        std::stringstream config;
        config << file.rdbuf();
        std::string text = config.str();
        // The configuration already lists the screen, so the files stay as they are and the
        // registered type goes unused.
        if (text.find("\"RankUpScreen\"") != std::string::npos) return;
        WriteContent("templates/ui/screens/RankUpStandIn.json",
                     R"({"extends": "templates/ui/PopScreen", "components": {"RankUpStandIn": {}}})");
        // The first brace after the key opens the first entry of the list, and the new entry goes
        // in front of it: [{A}] becomes [{new}, {A}]. The trailing comma of the inserted text
        // needs an entry behind it, so the list must not be empty.
        text.insert(text.find('{', text.find("_screenItems")),
                    R"({"_screenKey": "RankUpScreen", "_screenTemplate": "templates/ui/screens/RankUpStandIn"}, )");
        WriteContent("resources/UIMainConfig.json", text);
    }

    static ISwarmService& Swarm() { return Service<ISwarmService>(); }
    static ICurrencyService& Wallet() { return Service<ICurrencyService>(); }
    static IScreenStack& Stack() { return Service<IScreenStack>(); }
    static int Meat() { return Wallet().GetCurrency(ECurrencyType::Meat); }
    static int Dna() { return Wallet().GetCurrency(ECurrencyType::DNA); }

    /// Taps the HUD's merge button, and waits for the screen to have slid in.
    void Open() {
        // The HUD's button has to be activated before it can be tapped; CanReach then confirms
        // that the tap will hit it.
        BroadcastEvent(&Service<IEvent>(), EEventType::OnItemActivated, std::string("MergeButton"));
        StepFrames(2);
        const auto hud = Engine::SceneManager::Get().FindComponent<UI::Screen::HUD::MainMenuScreen>();
        const SceneObject& button = FindBelow(hud->GetTransform(), "MergeButton")->GetSceneObject();
        ASSERT_TRUE(Pointer::CanReach(button));
        Pointer::Tap(button);
        StepSeconds(0.6f);
        ASSERT_EQ(Stack().LastScreen()->ScreenName(), MergeScreen::SCREEN_NAME);
    }
    void Close() {
        Pointer::Tap(FindBelow(Screen().GetTransform(), "CloseButton")->GetSceneObject());
        StepSeconds(0.6f);
    }

    // Looked up afresh on each call and dereferenced at once, so it works only while the stack
    // holds the screen. Cell, Item and Named share that condition.
    static MergeScreen& Screen() { return *Stack().FindScreenInStack<MergeScreen>(MergeScreen::SCREEN_NAME); }
    static GridItem& Cell(int index) { return *Screen().GetGridController()->GridItems()[index]; }
    // Null for an empty cell, which Board reports as -1; a caller that dereferences the result
    // needs an occupied cell.
    static Ref<SwarmItem> Item(int index) { return Cell(index).AntItem(); }
    static SceneObject& Named(std::string_view name) {
        return FindBelow(Screen().GetTransform(), name)->GetSceneObject();
    }

    /// The levels on the board in cell order: 0 for an egg, -1 for an empty cell.
    static std::vector<int> Board() {
        std::vector<int> levels;
        for (const Ref<GridItem>& cell : Screen().GetGridController()->GridItems()) {
            const Ref<SwarmItem> item = cell->AntItem();
            // The order of the questions matters: an empty cell has no item to ask, and an egg has
            // to be told apart before its level is read, because eggs carry a level too.
            levels.push_back(!item ? -1 : item->IsEgg() ? 0 : item->Level());
        }
        return levels;
    }
    /// The same, as the save has it; the table lists the cells by the rank that unlocks them.
    static std::vector<int> Saved() {
        std::vector<int> levels;
        // Row pads to the same twelve cells. The vectors are compared whole, so the two numbers
        // have to change together.
        for (int index = 0; index < 12; ++index) {
            const auto info = Swarm().GetItemInsideGridInfo(Swarm().GetGridsData(index)->ID);
            levels.push_back(!info ? -1 : info->IsEgg ? 0 : info->level);
        }
        return levels;
    }

    // A toast still on display would be taken for the answer to the next action.
    void WaitForToastToGo() { StepSeconds(3); }

    void BuyEgg() { Pointer::Tap(Screen().GetBuySection()->EggButton()->GetSceneObject()); }
    void Crack(int index) {
        Pointer::Tap(Item(index)->CrackEggButton()->GetSceneObject());
        // Gives the egg time to hatch before the caller looks at the board.
        StepSeconds(0.4f);
    }
    /// Carries the item there, rests on the spot as a player does, and lets go.
    void DragItem(int from, const SceneObject& to) {
        Pointer::Hold(Pointer::CenterOf(Item(from)->GetSceneObject()), Pointer::CenterOf(to));
        StepSeconds(0.3f);
        // What slides in as the drag begins has come to rest by now.
        Pointer::Move(Pointer::CenterOf(to));
        Pointer::Release(Pointer::CenterOf(to));
        // Covers what follows the drop, be it the way back, a merge or the change to another
        // screen.
        StepSeconds(1);
    }
    // Takes the leading cells and fills the rest with -1: Row({0, 0}) is two eggs and ten empty
    // cells.
    static std::vector<int> Row(std::initializer_list<int> first) {
        std::vector<int> levels(first);
        levels.resize(12, -1);
        return levels;
    }
};

TEST_F(MergeScreenTest, BuysCracksAndMergesIntoTheRankUpScreen) {
    Launch();
    Wallet().AddCurrency(ECurrencyType::Meat, 1000);
    Open();
    EXPECT_EQ(Board(), Row({})) << "a new swarm's board is empty";

    // The price is read before each purchase, since it may change with every egg bought.
    const int firstPrice = Swarm().GetEggCost();
    BuyEgg();
    const int secondPrice = Swarm().GetEggCost();
    BuyEgg();
    EXPECT_EQ(Meat(), 1000 - firstPrice - secondPrice);
    EXPECT_EQ(Board(), Row({0, 0}));
    EXPECT_EQ(Saved(), Row({0, 0}));
    StepSeconds(0.5f);

    // Expected to reach 2: one from the double tap on the first egg and one from Crack on the
    // second.
    int cracks = 0;
    ListenToEvent(&Service<IEvent>(), EEventType::OnEggCracked, Bind(&Owner(), [&] { ++cracks; }));
    const SceneObject& crackButton = Item(0)->CrackEggButton()->GetSceneObject();
    Pointer::Tap(crackButton);
    Pointer::Tap(crackButton);
    Crack(1);
    EXPECT_EQ(cracks, 2) << "a double tap cracks one egg";
    EXPECT_EQ(Board(), Row({1, 1}));
    EXPECT_EQ(Saved(), Row({1, 1}));
    EXPECT_EQ(Stack().LastScreen()->ScreenName(), MergeScreen::SCREEN_NAME) << "rank 1 was shown already";

    const int meat = Meat();
    // DragItem would wait a second after the drop. The plain drag lets BuyEgg tap while the screen
    // is still handing over.
    Pointer::Drag(Item(1)->GetSceneObject(), Item(0)->GetSceneObject());
    BuyEgg();
    StepSeconds(1);
    EXPECT_EQ(Meat(), meat) << "the screen is deaf while it hands over";
    EXPECT_EQ(Saved(), Row({2})) << "one ant of the next level, in the target's cell";
    EXPECT_EQ(Stack().LastScreen()->ScreenName(), MergeScreen::RANK_UP_SCREEN_NAME);
    EXPECT_FALSE(Stack().IsScreenInList(MergeScreen::SCREEN_NAME));
    EXPECT_EQ(Stack().OpenScreenCount(), 2) << "the rank-up screen sits right above the HUD";
}

TEST_F(MergeScreenTest, RefusedDropsPutTheAntBack) {
    Launch();
    Swarm().SaveAntAtGrid("grid1", 3);
    Swarm().SaveAntAtGrid("grid2", 4);
    Swarm().SaveAntAtGrid("grid3", 3);
    Swarm().SaveEggAtGrid("grid4");
    Open();
    const std::vector<int> board = Row({3, 4, 3, 0});
    ASSERT_EQ(Board(), board);

    // Cell 1 holds an ant of another rank, 4 against the carried 3, and cell 3 holds an egg.
    const struct {
        int target;
        std::string toast;
    } cases[] = {{1, "Not same level!"}, {3, ""}};
    for (const auto& [target, toast] : cases) {
        SCOPED_TRACE(target);
        // Compared exactly afterwards: a refused ant must return to its very place, not merely to
        // its cell.
        const Vec3 start = Item(0)->GetTransform().Position();
        DragItem(0, Item(target)->GetSceneObject());
        EXPECT_EQ(ShownToast(), toast);
        EXPECT_EQ(Item(0)->GetTransform().Position(), start);
        EXPECT_EQ(Board(), board);
        EXPECT_EQ(Saved(), board);
        WaitForToastToGo();
    }

    // A locked cell, and a drop far outside the window.
    DragItem(0, Cell(5).GetSceneObject());
    // Negative coordinates lie outside the window, so there is no cell under the drop.
    Pointer::Drag(Pointer::CenterOf(Item(0)->GetSceneObject()), Vec2(-400, -300));
    StepSeconds(1);
    EXPECT_EQ(Board(), board);
    EXPECT_EQ(Saved(), board);
}

TEST_F(MergeScreenTest, AntsMoveToFreeCellsAndAreTrashedButNeverTheLastOfTheRank) {
    Launch();
    Swarm().SaveAntAtGrid("grid1", 2);
    Swarm().SaveAntAtGrid("grid2", 5);
    Swarm().SaveAntAtGrid("grid3", 5);
    Open();

    DragItem(0, Cell(3).GetSceneObject());
    EXPECT_EQ(Saved(), Row({-1, 5, 5, 2})) << "re-saved under the new cell";
    EXPECT_EQ(Board(), Row({-1, 5, 5, 2}));

    // The trash takes the place of the buttons only while an ant is carried.
    const SceneObject& trash = Named("Trash");
    // Both objects are fetched before the drag because they are checked in either state, shown and
    // hidden.
    const SceneObject& eggButton = Screen().GetBuySection()->EggButton()->GetSceneObject();
    EXPECT_FALSE(Pointer::CanReach(trash));
    Pointer::Hold(Pointer::CenterOf(Item(3)->GetSceneObject()), Pointer::CenterOf(trash));
    StepSeconds(0.5f);
    // Checked with the ant still in hand; after the release the buttons come back and the trash
    // goes.
    EXPECT_FALSE(eggButton.ActiveSelf());
    EXPECT_TRUE(Pointer::CanReach(trash));
    Pointer::Release(Pointer::CenterOf(trash));
    StepSeconds(1);
    EXPECT_EQ(Saved(), Row({-1, 5, 5}));
    EXPECT_EQ(Board(), Row({-1, 5, 5}));
    EXPECT_TRUE(eggButton.ActiveSelf());
    EXPECT_FALSE(Pointer::CanReach(trash));

    DragItem(1, trash);
    EXPECT_EQ(Saved(), Row({-1, -1, 5})) << "one of two ants of the rank may go";
    EXPECT_EQ(ShownToast(), "");
    // This is now the last ant of rank 5. Without it the board would lose its highest rank, so the
    // trash refuses it.
    DragItem(2, trash);
    EXPECT_EQ(ShownToast(), "You can't remove the highest ant!");
    EXPECT_EQ(Saved(), Row({-1, -1, 5}));
    EXPECT_EQ(Board(), Row({-1, -1, 5}));
}

TEST_F(MergeScreenTest, CutOffDragsLoseNothing) {
    Launch();
    Swarm().SaveAntAtGrid("grid1", 2);
    Swarm().SaveAntAtGrid("grid2", 2);
    Open();
    const std::vector<int> board = Row({2, 2});

    // The window loses the focus mid-drag, right over the other ant.
    Pointer::Hold(Pointer::CenterOf(Item(0)->GetSceneObject()), Pointer::CenterOf(Item(1)->GetSceneObject()));
    EXPECT_EQ(Fernhollow::UI::VirtualJoystick::InputVector(), Vec2(0)) << "the stick never hears the screen";
    // Had the cut-off counted as a drop, the two ants of rank 2 would have become one of rank 3.
    Pointer::Send(Engine::PointerEvent::Kind::Cancel, Pointer::CenterOf(Item(1)->GetSceneObject()));
    StepSeconds(1);
    EXPECT_EQ(Board(), board);
    EXPECT_EQ(Saved(), board);
    EXPECT_TRUE(Screen().GetBuySection()->EggButton()->GetSceneObject().ActiveSelf());

    // The screen closes under the finger.
    const Vec2 freeCell = Pointer::CenterOf(Cell(2).GetSceneObject());
    // The target was measured while the screen was open, because Cell cannot be asked once it has
    // closed and the finger still has to be released there.
    Pointer::Hold(Pointer::CenterOf(Item(0)->GetSceneObject()), freeCell);
    Stack().CloseScreen(MergeScreen::SCREEN_NAME, true);
    StepSeconds(1);
    Pointer::Release(freeCell);
    StepFrames();
    Open();
    EXPECT_EQ(Board(), board);
    EXPECT_EQ(Saved(), board);
    EXPECT_TRUE(Pointer::CanReach(Item(0)->GetSceneObject())) << "nor is the screen left deaf";
}

TEST_F(MergeScreenTest, ASecondFingerCarriesNoAntWhileOneIsCarried) {
    Launch();
    Swarm().SaveAntAtGrid("grid1", 2);
    Swarm().SaveAntAtGrid("grid2", 2);
    Open();
    const Vec2 freeCell = Pointer::CenterOf(Cell(2).GetSceneObject());
    Pointer::Hold(Pointer::CenterOf(Item(0)->GetSceneObject()), freeCell, 6);
    // The other ant is dragged onto the one that the first finger holds, and let go there.
    constexpr int second = 5;
    const Vec2 other = Pointer::CenterOf(Item(1)->GetSceneObject());
    Pointer::Press(other, second);
    // Six even steps from the ant to the free cell; at i = 6 the factor is 1 and the finger is
    // exactly on the target.
    for (int i = 1; i <= 6; ++i) Pointer::Move(glm::mix(other, freeCell, static_cast<float>(i) / 6), second);
    Pointer::Release(freeCell, second);
    // The second finger lets go first, and the first keeps its ant for another second, so whatever
    // the second finger set off would be over before the real drop.
    StepSeconds(1);
    Pointer::Release(freeCell);
    StepSeconds(1.5f);
    EXPECT_EQ(Board(), Saved());
    // The first ant has gone from cell 0 to cell 2 and the other has stayed in cell 1. Had the
    // second finger carried its ant along, the two could have merged into a 3.
    EXPECT_EQ(Board(), Row({-1, 2, 2}));
}

TEST_F(MergeScreenTest, EggsNeedMeatAndAFreeBoughtCell) {
    Launch();
    // Three ants leave cell 3 as the one place where an egg can go: the first purchase fills it
    // and the second finds no room.
    Swarm().SaveAntAtGrid("grid1", 2);
    Swarm().SaveAntAtGrid("grid2", 3);
    Swarm().SaveAntAtGrid("grid3", 4);
    Open();

    BuyEgg();
    EXPECT_EQ(ShownToast(), "Not Enough Meat");
    EXPECT_EQ(Saved(), Row({2, 3, 4}));
    WaitForToastToGo();

    Wallet().AddCurrency(ECurrencyType::Meat, 100);
    BuyEgg();
    EXPECT_EQ(Saved(), Row({2, 3, 4, 0}));
    // Read after the successful purchase, so it shows whether the refused one took anything.
    const int meat = Meat();
    BuyEgg();
    EXPECT_EQ(ShownToast(), "Not Enough Space");
    EXPECT_EQ(Meat(), meat) << "nothing is paid for an egg that has no place";
    EXPECT_EQ(Saved(), Row({2, 3, 4, 0}));
    EXPECT_EQ(Board(), Row({2, 3, 4, 0}));
}

TEST_F(MergeScreenTest, ACrackThatLeavesNoPairRaisesTheLowestAntUpToTheEggLevel) {
    // The egg hatches at level 2. With ants 1, 3 and 4 it would find no partner, so the 1 is
    // raised to 2; with 2, 3 and 4 the pair is already there and the others stay as they are.
    const struct {
        std::vector<int> before, after;
    } cases[] = {{Row({1, 3, 4, 0}), Row({2, 3, 4, 2})}, {Row({2, 3, 4, 0}), Row({2, 3, 4, 2})}};
    for (const auto& [before, after] : cases) {
        SCOPED_TRACE(before[0]);
        Launch();
        while (Swarm().GetEggLevel() < 2) Swarm().LevelUpEgg();
        // Grid names count from 1 and the cells here from 0, so index 0 is "grid1".
        for (int index = 0; index < 3; ++index) Swarm().SaveAntAtGrid(fmt::format("grid{}", index + 1), before[index]);
        // Saved after the egg level was raised, because an egg keeps the level at which it was
        // laid.
        Swarm().SaveEggAtGrid("grid4");
        Open();
        ASSERT_EQ(Board(), before);
        Crack(3);
        EXPECT_EQ(Board(), after);
        EXPECT_EQ(Saved(), after);
        // Ends this case's game, so that the next one can launch its own.
        RestartApplication();
    }
}

TEST_F(MergeScreenTest, ItemsFromThePoolCrackOnceAndDrag) {
    Launch();
    Wallet().AddCurrency(ECurrencyType::Meat, 100);
    // An ant of rank 5 keeps the merge of the two ones below the highest rank, so the merge screen
    // stays open for the rest of the test.
    Swarm().SaveAntAtGrid("grid1", 5);
    Swarm().SaveAntAtGrid("grid2", 1);
    Swarm().SaveAntAtGrid("grid3", 1);
    Open();

    DragItem(2, Item(1)->GetSceneObject());
    EXPECT_EQ(Saved(), Row({5, 2}));
    EXPECT_EQ(Stack().LastScreen()->ScreenName(), MergeScreen::SCREEN_NAME) << "no rank above 5 was reached";

    // The merge has emptied cell 2, and the egg takes it as the first free one.
    BuyEgg();
    StepSeconds(0.5f);
    int cracks = 0;
    ListenToEvent(&Service<IEvent>(), EEventType::OnEggCracked, Bind(&Owner(), [&] { ++cracks; }));
    Pointer::Tap(Item(2)->CrackEggButton()->GetSceneObject());
    // Aims at the item and not at its crack button, which may be gone after the first tap.
    Pointer::Tap(Pointer::CenterOf(Item(2)->GetSceneObject()));
    StepSeconds(0.5f);
    EXPECT_EQ(cracks, 1);
    EXPECT_EQ(Saved(), Row({5, 2, 1}));

    DragItem(2, Cell(3).GetSceneObject());
    EXPECT_EQ(Saved(), Row({5, 2, -1, 1})) << "a freshly hatched ant is carried like any other";
    EXPECT_EQ(Board(), Row({5, 2, -1, 1}));
}

TEST_F(MergeScreenTest, CellsOpenToTheRankAndSellForDna) {
    Launch();
    const int cell = 7;  // Unlocked at rank 5.
    ASSERT_EQ(Swarm().GetGridsData(cell)->UnlockLevel, 5);
    const Color lockColor = *Color::Parse("#B59A85");
    const Color canBuyColor = *Color::Parse("#FFD84A");
    const struct {
        int rank;
        bool isLabelShown, isBuyShown;
        Color lockImage;
    } cases[] = {{3, false, false, lockColor}, {4, true, false, lockColor}, {5, false, true, canBuyColor}};
    // Cell 7 opens at rank 5. At rank 3 it shows neither label nor button, at rank 4, one below,
    // the label, and at rank 5 the button and the other lock colour.
    for (const auto& [rank, isLabelShown, isBuyShown, lockImage] : cases) {
        SCOPED_TRACE(rank);
        Swarm().SaveAntAtGrid("grid1", rank);
        Open();
        // The objects in the scene count from 1, so "Cell8" is the cell with index 7.
        const SceneObject& locked = Named("Cell8").GetTransform().Find("Locked")->GetSceneObject();
        EXPECT_TRUE(locked.ActiveInHierarchy());
        EXPECT_EQ(Named("Cell8").GetTransform().Find("Locked/Unlock")->GetSceneObject().ActiveSelf(), isLabelShown);
        EXPECT_EQ(Cell(cell).GetGridBuy()->GetSceneObject().ActiveSelf(), isBuyShown);
        EXPECT_EQ(Named("Cell8")
                      .GetTransform()
                      .Find("Locked/Lock")
                      ->GetSceneObject()
                      .GetComponent<Engine::Image>()
                      ->GetColor(),
                  lockImage);
        // The next rank is saved with the screen closed, and the following Open has to show it.
        Close();
    }

    // The last round left an ant of rank 5, so the button is on offer here, while the wallet still
    // has no DNA.
    Open();
    const SceneObject& buy = Cell(cell).GetGridBuy()->GetSceneObject();
    Pointer::Tap(buy);
    EXPECT_EQ(ShownToast(), "Not Enough DNA");
    EXPECT_FALSE(Cell(cell).IsGridBought());
    WaitForToastToGo();

    const int price = Swarm().GetGridsData(cell)->Cost;
    // Exactly the price, so the balance has to end at 0.
    Wallet().AddCurrency(ECurrencyType::DNA, price);
    Pointer::Tap(buy);
    // The button disappears with the purchase, so the second tap goes to the middle of the cell.
    Pointer::Tap(Pointer::CenterOf(Cell(cell).GetSceneObject()));
    EXPECT_TRUE(Cell(cell).IsGridBought());
    EXPECT_EQ(Dna(), 0) << "a second tap buys nothing more";
    EXPECT_FALSE(Pointer::CanReach(buy));
}

TEST_F(MergeScreenTest, TheEggLevelRisesFromRankFourAndSpareEggsKeepTheirs) {
    Launch();
    Wallet().AddCurrency(ECurrencyType::Meat, 100);
    Wallet().AddCurrency(ECurrencyType::DNA, 10000);
    // Two ants of rank 3 make a 4, a new highest rank, so the merge leads to the rank-up screen,
    // which is closed again below.
    Swarm().SaveAntAtGrid("grid1", 3);
    Swarm().SaveAntAtGrid("grid2", 3);
    Open();
    const SceneObject& upgrade = Screen().GetBuySection()->UpgradeButton()->GetSceneObject();
    EXPECT_FALSE(upgrade.ActiveSelf()) << "hidden up to rank 3";
    DragItem(1, Item(0)->GetSceneObject());
    ASSERT_EQ(Stack().LastScreen()->ScreenName(), MergeScreen::RANK_UP_SCREEN_NAME);
    Stack().CloseScreen(MergeScreen::RANK_UP_SCREEN_NAME, true);
    StepSeconds(0.6f);

    Open();
    EXPECT_TRUE(Pointer::CanReach(upgrade));
    // Bought before the upgrade, so this egg is still of level 1 when it is cracked at the end.
    BuyEgg();
    // Read before the taps, because the upgrade may change the price of the next one.
    const int price = Swarm().GetUpgradeCost();
    Pointer::Tap(upgrade);
    Pointer::Tap(upgrade);
    EXPECT_EQ(Swarm().GetEggLevel(), 2) << "the button is deaf while the level animates";
    EXPECT_EQ(Dna(), 10000 - price);
    StepSeconds(0.7f);
    EXPECT_EQ(Named("EggLevel").GetTransform().Find("Amount")->GetSceneObject().GetComponent<Engine::Label>()->Text(),
              "2");

    // The drag also carries the ant of rank 4 from cell 0 to cell 2, which is why the last row
    // begins with an empty cell.
    Pointer::Hold(Pointer::CenterOf(Item(0)->GetSceneObject()), Pointer::CenterOf(Cell(2).GetSceneObject()));
    EXPECT_FALSE(upgrade.ActiveSelf()) << "the trash takes its place";
    Pointer::Release(Pointer::CenterOf(Cell(2).GetSceneObject()));
    StepSeconds(0.5f);
    EXPECT_TRUE(upgrade.ActiveSelf());

    Crack(1);
    EXPECT_EQ(Saved(), Row({-1, 1, 4})) << "the egg was laid at level 1";
}

TEST_F(MergeScreenTest, TheHintComesOnceAfterTwoIdleSeconds) {
    Launch();
    // Cells 0 and 2 hold a pair, with the empty cell 1 between them, for the hint to point out.
    Swarm().SaveAntAtGrid("grid1", 2);
    Swarm().SaveAntAtGrid("grid3", 2);
    Open();
    const SceneObject& hint = Named("Reminder");
    // With the 0.6 s spent in Open, about 1.8 s have passed since the tap on the HUD, just short
    // of the two seconds.
    StepSeconds(1.2f);
    EXPECT_FALSE(hint.ActiveSelf());
    ASSERT_TRUE(StepUntil([&] { return hint.ActiveSelf(); }, 1));
    // By now the hand has travelled to the second ant; the check allows it to be 2 units off.
    StepSeconds(0.9f);
    EXPECT_NEAR(
        glm::distance(Vec2(Named("Hand").GetTransform().Position()), Pointer::CenterOf(Item(2)->GetSceneObject())), 0,
        2)
        << "the hand goes from the first ant to the second";

    // The header is neutral ground: the tap ends the hint without touching an ant or a button.
    Pointer::Tap(Pointer::CenterOf(Named("Header")));
    EXPECT_FALSE(hint.ActiveSelf());
    // Twice the idle time, so a hint that could return within the same opening would have done so.
    StepSeconds(4);
    EXPECT_FALSE(hint.ActiveSelf()) << "once for each opening";

    Close();
    Open();
    StepSeconds(2.2f);
    EXPECT_TRUE(hint.ActiveSelf());
}

TEST_F(MergeScreenTest, TheSwarmPortraitShowsTheBodyThatFollowersWearAtEveryRank) {
    Launch();
    Swarm().SaveAntAtGrid("grid1", 4);
    Open();
    const auto sprite = [](std::string_view header) {
        return Named(header)
            .GetTransform()
            .Find("Portrait/Picture")
            ->GetComponent<Engine::Image>()
            ->GetSprite()
            ->Name();
    };
    // The followers' portrait goes by a fixed level, whereas the leader's follows the rank on the
    // board, here 4.
    EXPECT_EQ(sprite("Swarm"), Swarm().GetFollowerSwarmData(ISwarmService::FOLLOWER_BODY_LEVEL)->Sprite->Name());
    EXPECT_EQ(sprite("Leader"), Swarm().GetLeaderSwarmData(4)->Sprite->Name());
    // Guards the two checks above, which would prove little if both portraits used one picture.
    EXPECT_NE(sprite("Swarm"), sprite("Leader"));
}

TEST_F(MergeScreenTest, TheBoardAndTheBalancesSurviveARestart) {
    Launch();
    Wallet().AddCurrency(ECurrencyType::Meat, 100);
    Wallet().AddCurrency(ECurrencyType::DNA, 100);
    // The steps that follow leave many kinds of cell to be saved: the leading ant, a cell vacated
    // by a move, a hatched ant, an unopened egg, an ant in a bought cell and a bought cell left
    // empty.
    Swarm().SaveAntAtGrid("grid1", 4);
    Swarm().SaveAntAtGrid("grid2", 2);
    Open();
    BuyEgg();
    BuyEgg();
    StepSeconds(0.5f);
    Crack(2);
    Pointer::Tap(Cell(4).GetGridBuy()->GetSceneObject());
    Pointer::Tap(Cell(5).GetGridBuy()->GetSceneObject());
    ASSERT_TRUE(Cell(4).IsGridBought() && Cell(5).IsGridBought()) << "rank 4 opens the fifth and sixth cells";
    DragItem(1, Cell(4).GetSceneObject());
    const std::vector<int> board = Board();
    const int meat = Meat();
    const int dna = Dna();
    // Confirms the mixture before the restart, so that the comparison after it is not between two
    // blank boards.
    ASSERT_EQ(board, Row({4, -1, 1, 0, 2, -1}));

    Relaunch();
    Open();
    EXPECT_EQ(Board(), board);
    EXPECT_EQ(Meat(), meat);
    EXPECT_EQ(Dna(), dna);
    // Cell 5 holds no item, so the board cannot tell whether it is still owned.
    EXPECT_TRUE(Cell(5).IsGridBought());
}

TEST_F(MergeScreenTest, EachPurchaseMergeAndTrashingIsReportedOnceAsItHappens) {
    Launch();
    Wallet().AddCurrency(ECurrencyType::Meat, 1000);
    Wallet().AddCurrency(ECurrencyType::DNA, 100'000);
    // Rank 5 stays the highest throughout, so neither the merge nor the trashing takes the test
    // off this screen. It also opens cell 7 for sale.
    Swarm().SaveAntAtGrid("grid1", 5);
    Swarm().SaveAntAtGrid("grid2", 1);
    Swarm().SaveAntAtGrid("grid3", 1);
    Swarm().SaveAntAtGrid("grid4", 2);
    Open();
    const auto design = [](std::string_view name) {
        return testing::HasSubstr(fmt::format(R"("kind":"design","name":"Merge:{}","value":1.0)", name));
    };

    DragItem(2, Item(1)->GetSceneObject());
    DragItem(3, Named("Trash"));
    // Read before the purchase, since the journal has to show the price that was paid.
    const int eggPrice = Swarm().GetEggCost();
    BuyEgg();
    StepSeconds(0.5f);
    Pointer::Tap(Screen().GetBuySection()->UpgradeButton()->GetSceneObject());
    StepSeconds(0.7f);
    Pointer::Tap(Cell(7).GetGridBuy()->GetSceneObject());
    StepSeconds(0.5f);
    // Makes sure that the actions took effect, so a missing line below means that a report is
    // missing and not that a tap went astray.
    ASSERT_EQ(Saved(), Row({5, 2, 0}));
    ASSERT_TRUE(Cell(7).IsGridBought());

    // ElementsAre fixes both the order and the number of lines. Buying an egg accounts for two of
    // them, first the meat spent and then the event; each of the other actions gives one.
    EXPECT_THAT(AnalyticsLines("Merge"),
                ElementsAre(design("MergeDone"), design("AntTrashed"),
                            testing::HasSubstr(fmt::format(
                                R"("flow":"Sink","currency":"Meat","amount":{}.0,"itemType":"Merge","itemId":"BuyEgg")",
                                eggPrice)),
                            design("BuyEgg"), design("UpgradeEgg"), design("BuySlot")));
}

}  // namespace
