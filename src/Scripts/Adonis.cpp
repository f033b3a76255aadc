#include "Scripts/Adonis.h"

#include "Globals/DataManager.h"
#include "Globals/DataTypes/MetricsTypes.h"
#include "Globals/Global.h"
#include "Globals/Loading/SceneLoader.h"
#include "Scripts/PlayerData.h"

namespace {

// Row by row through the table API, so that the cache follows.
template <class... Tables>
void DeleteEveryRow(DataManager& metrics) {
    (
        [&metrics] {
            for (const auto& row : metrics.GetTableData<Tables>()) metrics.DeleteRowData(row);
        }(),
        ...);
}

}  // namespace

void Adonis::OnStart() { Invoke(&Adonis::ResetProgress, resetDelay); }

void Adonis::ResetProgress() {
    DataManager& metrics = *G::O->Metrics;
    for (const DataVariableInitializer& declared : metrics.dataVariablesDeclaration) {
        metrics.SetVariable(declared.name, declared.number);
        metrics.SetVariable(declared.name, declared.text);
    }
    using namespace MetricsTypes;
    DeleteEveryRow<games, game_cds, game_cds_on_shelf, technics, technics_slots_qnt, dispenser_items,
                   unfinished_points, staff, workers, worker_requests, rooms>(metrics);

    PlayerData& player = *G::O->PlayerData;
    // Without the player's own row the staff window would offer to hire the player.
    player.EnsureStaffRows();
    player.UpdateVariables();
    player.GameStart();
    Invoke(&Adonis::ReturnToGame, returnDelay);
}

void Adonis::ReturnToGame() { G::O->SceneLoader->Load("Main Office"); }
