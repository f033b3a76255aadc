#pragma once

#include <string>

#include "Globals/DataType.h"
#include "Globals/RecordType.h"
#include "Platform/Json.h"

// One row of the `Variables` table. `number` keeps whole numbers exact (a double holds every whole number
// up to 2^53), and the table's column stays as it was, so saves of earlier versions read as before.
class DataVariable : public DataType {
public:
    std::string name;
    double number = 0;
    std::string text;
    Json node;  // `text` read as JSON; no column

    static const RecordType& Record() {
        static const RecordType type =
            RecordType::Of<DataVariable>("Variables", {{"id", &DataVariable::id},
                                                       {"name", &DataVariable::name},
                                                       {"number", &DataVariable::number},
                                                       {"text", &DataVariable::text}});
        return type;
    }
};
