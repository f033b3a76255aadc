#pragma once

#include <string>

#include "Content/Models/Person.h"

class Object;

// The office's staff as templates: "Characters/Worker1" to "Characters/Worker14" (the walkers that the
// `Workers` rows name by `avatar`), the walker for a desk without one, "Characters/SM_Chr_Business_Male_04",
// and the courier, "Characters/Courier".
void RegisterStaff();

// The look of the worker that a `Workers` row's `avatar` names: the clothes of its kind of work.
PersonLook StaffLook(const std::string& avatar);

// The worker seated at a desk, under `parent`: the figure that types, dozes and panics, with its wish
// cloud over its head, growing into view when it first shows. Returns its object, which carries the
// `WorkerController`.
Object& BuildSeatedWorker(Object& parent, const std::string& avatar);
