#pragma once

class Harness;

// Save setups for the states that would take long to play to. The writers change the save of the run that
// is open, which must have the globals and the office (`OpenOffice`); the next run over the same save starts
// in that state, as a player would find it after a restart.
namespace Scenarios {

// Boots the run and plays until the office is open, for at most ten seconds of game time. Throws a
// `HarnessError` if it does not open.
void OpenOffice(Harness& game);

void Money(int coins);
// The tutorial at its last step, which shows no card.
void PastTutorial();
// Every worker's desk, the wing's included, with its worker hired.
void DesksBought();
// Every room, and the promoter hired in the lounge.
void RoomsBought();
void HelperHired();
// A game in development whose every counter needs `target` points.
void GameInDevelopment(int target = 100'000);
// That many published games, rated and paid out, older than any game in development.
void PublishedGames(int count);

}  // namespace Scenarios
