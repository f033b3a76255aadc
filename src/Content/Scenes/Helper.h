#pragma once

class Object;

// The office's dispatch on the pavement by the bus stop, where couriers and the hired helper appear, the
// point beside the truck's bay where the helper sells discs (tagged "TruckPoint"), and the trash can's
// part that takes what the helper throws away.
void BuildHelper(Object& office);

// The helper as a template, "Characters/Helper": its figure in overalls and a headset, with its agent,
// its crate and its hand point.
void RegisterHelper();
