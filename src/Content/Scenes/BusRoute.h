#pragma once

class Object;

// The staff bus on the near lane of the road, waiting out of sight to the west for its first trip, and the
// volume at the stop that makes it slow down and open its doors.
void BuildBus(Object& office);
