#pragma once

// A game of the first platform, genre and theme in development, as the wizard leaves it, so that the seated
// workers stay at work until `codeTarget` is met.

#include <memory>

#include "Globals/DataManager.h"
#include "Globals/DataTypes/MetricsTypes.h"
#include "Globals/Global.h"
#include "Scripts/PlayerData.h"

inline std::shared_ptr<MetricsTypes::games> StartGameInDevelopment(int codeTarget) {
    auto created = std::make_shared<MetricsTypes::games>();
    created->code_target = codeTarget;
    created->game_icon = 1;
    created->genre = 1;
    created->theme = 1;
    created->platform = 1;
    created->status = 1;  // in development
    G::O->Metrics->AddRowData(created);
    G::O->PlayerData->currentGame = created;
    return created;
}
