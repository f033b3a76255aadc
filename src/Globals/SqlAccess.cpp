/*
 * Opens the connection on first use and keeps it, so later changes to `fileName` or `place` alter
 * `Path` but not an open database.
 */
#include "Globals/SqlAccess.h"

#include "Engine/Scene/World.h"
#include "Platform/Devices.h"
#include "Platform/Sql/SqlConnection.h"

// Defined here, where `SqlConnection` is meant to be a complete type, because the `unique_ptr`
// must be able to delete it.
SqlAccess::~SqlAccess() = default;

SqlConnection& SqlAccess::Connection() {
    if (!connection) {
        connection = std::make_unique<SqlConnection>(Path(), place == Place::Persistent
                                                                 ? SqlConnection::Access::ReadWrite
                                                                 : SqlConnection::Access::Immutable);
    }
    return *connection;
}

std::string SqlAccess::Path() const {
    const Devices& devices = World::Current().devices;
    return (place == Place::Persistent ? devices.persistentFolder : devices.assetFolder) + "/" + fileName;
}
