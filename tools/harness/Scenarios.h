#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Globals/DataTypes/MetricsTypes.h"

class Harness;

// Saves that put the game in a state that would take long to play to: each writes its rows into the save of
// the game that is running, to be seen at its next launch. `WriteSave` gives them a run of their own.
namespace Scenarios {

// Starts the game over the save in `folder` (new if empty), lets the office open, runs `rows` and ends the
// run with them saved. The game's content must be registered.
void WriteSave(const std::string& folder, const std::function<void()>& rows);
// Boots the run and plays until the office is open and the player in it, for at most ten seconds of game
// time; throws a `HarnessError` if it does not open.
void OpenOffice(Harness& game);

// The tutorial over, its later cards seen too, so that no card comes.
void TutorialDone();
void Money(int coins);
// The store's free coins ready to claim.
void FreeCoinsReady();

// Rooms by their sign's place id: 1 toilet, 2 repair room, 3 lounge, 4 wing, 5 kitchen.
void RoomsBought(const std::vector<int>& rooms = {1, 2, 3, 4, 5});
// Desks by their place id, each with its worker hired and at work; 8 is the lounge's worker sign.
void DesksBought(const std::vector<int>& desks);
// The helper hired, with every upgrade at `level`.
void HelperHired(int level = 1);
// Every room, desk and worker sign, the helper and the story's last stage, past the tutorial.
void EverythingBought();

// A desk's worker asleep until brought a food (its `Foods` id: 1 coffee, 2 tomato juice, 8 fries, 11 burger),
// or at the toilet, or with its computer on fire.
void WorkerAsleep(int desk, int food);
void WorkerAtToilet(int desk);
void WorkerOnFire(int desk);

// A stand left empty, by its item's `Foods` id (3 beans, 4 milk, 6 tomatoes, ...): it asks for a delivery.
void StandEmpty(int food);
// Discs of the first published game waiting to be printed, at a price each.
void PrintOrder(int copies, int price = 20);

// A game on the computers with `share` (0..1) of each kind of work done; 1 is a game ready to publish.
std::shared_ptr<MetricsTypes::games> GameInDevelopment(float share = 0.5f);
std::shared_ptr<MetricsTypes::games> FinishedGame();
// `count` games published one after another, rated from high to low, the newest paying still.
void PublishedGames(int count);

}  // namespace Scenarios
