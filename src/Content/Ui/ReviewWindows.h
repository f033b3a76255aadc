#pragma once

class Object;

// One magazine's review: the reviewer, the rating, the verdict and what they loved and grumbled about.
void BuildReviewCard(Object& root);
// A past game's two reviews, in a window of their own.
void BuildReviewWindow(Object& root);
