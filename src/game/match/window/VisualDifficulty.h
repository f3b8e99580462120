#pragma once

class Library;
struct PairtileLevelData;

/// How hard a level is said to be: 1 regular, 2 hard, 3 superhard. The server's word goes before the table's.
int VisualDifficulty(const Library& library, int level, const PairtileLevelData& data);
