#pragma once

// The base of every table record. `id` is the primary key, and 0 means that the row has no id yet.
// Record classes are plain data: each lists its columns once, in a static `Record()`.
class DataType {
public:
    virtual ~DataType() = default;

    int id = 0;
};
