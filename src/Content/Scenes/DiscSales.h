#pragma once

class Object;

// The disc printer with its shelf and print queue in the main room, and the bank truck on the road.
void BuildDiscSales(Object& office);
// The printed disc and the queue's icon.
void RegisterDiscTemplates();
