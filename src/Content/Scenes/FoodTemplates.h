#pragma once

// Registers the carryable items under "Food/", by the model names of the `Foods` rows.
void RegisterFoodTemplates();
