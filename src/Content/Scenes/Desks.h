#pragma once

class Object;

// The workers' desks of the main room and the wing: each a price sign until bought, then a desk whose parts
// drop into place, with its seated worker and the spot in front where walkers arrive.
void BuildDesks(Object& office);
// The templates that the desks and signs make at run time: the flying coin.
void RegisterDeskTemplates();
