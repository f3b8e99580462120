#pragma once

class Json;
class Library;

namespace TeamEventsLoader {

/// Adds the team events of a profile or team history answer to the event list: team chests, and bingos that have not
/// ended. One that the list holds already is replaced, so that a reload brings its new points.
void Load(Library& library, const Json& teamEvents);

} // namespace TeamEventsLoader
