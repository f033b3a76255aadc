#pragma once

class Object;
class PopupGUI;

// The windows of a game's release: publishing with its reviews, a past game's reviews and the monthly
// statistics, given to the popup host as its templates.
void AddReleaseWindows(PopupGUI& host);
void BuildPublishingWindow(Object& root);
// One bug of the bug check: it zooms in, and shows whether it was fixed at the height of the zoom.
void BuildBugItem(Object& root);
void BuildFeatureRow(Object& root);
