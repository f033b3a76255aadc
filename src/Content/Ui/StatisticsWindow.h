#pragma once

class Object;

// The month's takings of the newest published games.
void BuildMonthlyStatsWindow(Object& root);
// One game's line in them.
void BuildGameStatsBlock(Object& root);
// Makes the main screen's calendar open the month's takings when tapped.
void MakeCalendarButton(Object& calendar);
