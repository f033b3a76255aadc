#pragma once

#include <string>
#include <vector>

#include "Globals/l10n/LocalizedType.h"

// The localisation database's tables, which the game only reads. Each table but `Generic` is found by row
// id, which for most is the id of the design row that it names.
namespace L10nTypes {

// Defines a text table that adds nothing to `LocalizedType`.
#define GOLDMASTER_TEXT_TABLE(Name)                               \
    struct Name : LocalizedType {                                 \
        static const RecordType& Record() {                       \
            static const RecordType type = RecordOf<Name>(#Name); \
            return type;                                          \
        }                                                         \
    }

// The interface's texts, found by `key`.
struct Generic : LocalizedType {
    std::string key;

    static const RecordType& Record() {
        static const RecordType type = RecordOf<Generic>("Generic", {{"key", &Generic::key}});
        return type;
    }
};

GOLDMASTER_TEXT_TABLE(Disadvantages_list);    // the lines of a review's faults, all in table order
GOLDMASTER_TEXT_TABLE(Bad_review_texts);      // with "@studio_name" and "@game_name" to fill in
GOLDMASTER_TEXT_TABLE(Good_review_texts);     // the same
GOLDMASTER_TEXT_TABLE(Magazines_name);        // nothing reads them
GOLDMASTER_TEXT_TABLE(Perfect_review_texts);  // the same placeholders
GOLDMASTER_TEXT_TABLE(Advantages_list);       // one drawn at random for a review
GOLDMASTER_TEXT_TABLE(Worker_types);          // by worker type id
GOLDMASTER_TEXT_TABLE(Game_media);            // the reviewing media, by id
GOLDMASTER_TEXT_TABLE(Rooms);                 // by the room's place id
GOLDMASTER_TEXT_TABLE(Platforms);             // platforms and models, by their design id
GOLDMASTER_TEXT_TABLE(Ganres_desc);           // by genre id
GOLDMASTER_TEXT_TABLE(Themes_desc);           // by theme id
GOLDMASTER_TEXT_TABLE(Themes);                // by theme id
GOLDMASTER_TEXT_TABLE(Key_features);          // by key feature id
GOLDMASTER_TEXT_TABLE(Ganres);                // by genre id
GOLDMASTER_TEXT_TABLE(Technics);              // the machines, by their design id
GOLDMASTER_TEXT_TABLE(Food);                  // food and drinks, by `Foods` id

#undef GOLDMASTER_TEXT_TABLE

// The 18 records in declaration order.
std::vector<const RecordType*> Types();

}  // namespace L10nTypes
