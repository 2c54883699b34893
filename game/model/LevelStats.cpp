/*
 * Registers the play time and both tallies under their keys.
 */
#include "game/model/LevelStats.h"

LevelStats::LevelStats() {
    _AddField("_time", time);
    _AddField("_undos", undos);
    _AddField("_hints", hints);
}
