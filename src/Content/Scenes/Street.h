#pragma once

class Object;

// The street before the building and the lawn round it, far enough that no view ends in a void.
void BuildStreet(Object& root);
