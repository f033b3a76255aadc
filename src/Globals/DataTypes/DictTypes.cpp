/*
 * Gathers the descriptions that the record structs build in their `Record()` functions. Those are
 * function-local statics, so the pointers stay valid while the program runs. The list is kept by
 * hand: a struct left out is missing for its callers.
 */
#include "Globals/DataTypes/DictTypes.h"

namespace DictTypes {

std::vector<const RecordType*> Types() {
    return {&Platforms::Record(),
            &Logos::Record(),
            &Themes::Record(),
            &Technics::Record(),
            &Technics_capacity_upgrade::Record(),
            &Technics_time_upgrade::Record(),
            &Stuff::Record(),
            &Stuff_capacity_upgrade::Record(),
            &Stuff_speed_upgrade::Record(),
            &Stuff_waiting_time_upgrade::Record(),
            &Game_pictures::Record(),
            &Rooms::Record(),
            &Genres::Record(),
            &Workers::Record(),
            &Worker_types::Record(),
            &Key_features::Record(),
            &Foods::Record()};
}

}  // namespace DictTypes
