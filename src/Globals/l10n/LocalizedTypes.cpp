/*
 * Gathers the records of the text tables into one list.
 */
#include "Globals/l10n/LocalizedTypes.h"

namespace L10nTypes {

// Each `Record()` returns a static built on its first call, so the pointers stay valid until the
// program exits. A new table must be added here by hand.
std::vector<const RecordType*> Types() {
    return {&Generic::Record(),          &Disadvantages_list::Record(),
            &Bad_review_texts::Record(), &Good_review_texts::Record(),
            &Magazines_name::Record(),   &Perfect_review_texts::Record(),
            &Advantages_list::Record(),  &Worker_types::Record(),
            &Game_media::Record(),       &Rooms::Record(),
            &Platforms::Record(),        &Ganres_desc::Record(),
            &Themes_desc::Record(),      &Themes::Record(),
            &Key_features::Record(),     &Ganres::Record(),
            &Technics::Record(),         &Food::Record()};
}

}  // namespace L10nTypes
