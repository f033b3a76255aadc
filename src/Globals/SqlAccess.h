#pragma once

#include <memory>
#include <string>

#include "Engine/Scene/Component.h"

class SqlConnection;

// Holds one database open for the `DataManager` on the same object. The save lives in the persistent
// folder and is written; a shipped database is read straight from the asset folder, so that a new build's
// rows always take effect and an install that no one may write to works.
class SqlAccess : public Component {
public:
    enum class Place { Persistent, Shipped };

    std::string fileName;  // such as "metrics.bytes"
    Place place = Place::Persistent;

    ~SqlAccess() override;

    // Opens the database at the first call. A file that is no database, or that another copy of the game
    // holds, is a `FatalError` that names it.
    SqlConnection& Connection();
    std::string Path() const;

private:
    std::unique_ptr<SqlConnection> connection;
};
