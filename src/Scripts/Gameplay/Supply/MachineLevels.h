#pragma once

class DataManager;

// What a machine's design row and its bought levels make of it, read by one rule for the kitchen's machines
// and the printer.
struct MachineLevels {
    int capacity = 0;  // the design row's and the capacity level's, together
    float speed = 0;   // seconds of one cycle: the design row's and the time level's, together

    // A machine met for the first time is saved at level 1 of both ladders, and its first cycles run a
    // second longer than the design row's.
    static MachineLevels Of(int itemID, DataManager& metrics, DataManager& design);
};
